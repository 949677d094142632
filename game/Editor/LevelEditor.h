#pragma once
// The level editor's screen: the level being edited shown in the world behind a see-through area that
// takes the finger, the palette of pieces in pages, the toolbar and a status line. Every edit goes through
// the editor's session (EditorSession), and the level on screen is built from the same template a save or
// a test-play uses (EditorLevelCodec), rebuilt only when the level changed; while editing nothing in it
// moves or goes off. PLAY hands the level to the puzzle loop, which hands back here when it ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Editor/EditorSession.h"

namespace game {

class LevelEditor : public engine::Component {
  public:
    // What of a level the world area shows whole, in the level's units: the play view across, and from
    // below the ground to the top of the view.
    static constexpr float ViewLeft = -2.8f, ViewRight = 2.8f, ViewBottom = -3.9f, ViewTop = 5.0f;
    static constexpr const char* DefaultName = "My level";

    // Set in the screen template.
    engine::Ref<engine::RectTransform> world;  // the area where the finger edits the level
    engine::Ref<engine::Text> status;
    engine::Ref<engine::SceneObject> tabs, pages;  // where the tabs and the pieces' buttons are copied to
    engine::Ref<engine::SceneObject> tabPrototype, piecePrototype;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Opens the screen on a level: a new one, or one of the store's (`file` names it there).
    void Open(EditorLevel level, std::string file = {});
    // The home screen's CREATE: a new level behind the fade.
    void OnClickCreate();

    void OnClickBack();
    void OnClickUndo();
    void OnClickRedo();
    void OnClickDelete();
    void OnClickGrid();
    void OnClickTheme();
    void OnClickSave();
    void OnClickPlay();
    void ShowPage(const std::string& page);

    // The finger in the world area, in screen pixels.
    void WorldTap(engine::Vec2 screen);
    void WorldDragBegin(engine::Vec2 screen);
    void WorldDrag(engine::Vec2 screen);
    void WorldDragEnd();
    // A piece taken from the palette and let go at a point of the screen: placed there when that is in the
    // world area; a tap on its button (no point) places it in the middle of the view.
    void DropPiece(const std::string& kind, engine::Vec2 screen);
    void PlacePiece(const std::string& kind);
    // A piece carried from the palette, shown by its frame under the finger while over the level.
    void HoverPiece(const std::string& kind, engine::Vec2 screen);

    // Where a point of the screen is in the edited level's own units.
    engine::Vec2 ToLevel(engine::Vec2 screen) const;
    engine::Vec2 ToScreen(engine::Vec2 level) const;
    EditorSession& session() { return *session_; }
    const std::string& file() const { return file_; }
    const std::string& page() const { return page_; }
    engine::SceneObject* shownLevel() const { return shown_.get(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("world", &LevelEditor::world);
        f.Field("status", &LevelEditor::status);
        f.Field("tabs", &LevelEditor::tabs);
        f.Field("pages", &LevelEditor::pages);
        f.Field("tabPrototype", &LevelEditor::tabPrototype);
        f.Field("piecePrototype", &LevelEditor::piecePrototype);
        f.Method("OnClickCreate", &LevelEditor::OnClickCreate);
        f.Method("OnClickBack", &LevelEditor::OnClickBack);
        f.Method("OnClickUndo", &LevelEditor::OnClickUndo);
        f.Method("OnClickRedo", &LevelEditor::OnClickRedo);
        f.Method("OnClickDelete", &LevelEditor::OnClickDelete);
        f.Method("OnClickGrid", &LevelEditor::OnClickGrid);
        f.Method("OnClickTheme", &LevelEditor::OnClickTheme);
        f.Method("OnClickSave", &LevelEditor::OnClickSave);
        f.Method("OnClickPlay", &LevelEditor::OnClickPlay);
    }

  private:
    void BuildPalette();
    // Scales and places the stage the level is shown on so that the view above fits the world area.
    void FitStage();
    void ShowLevel();
    void HideLevel();
    void DrawSelection();
    void SetStatus(std::string text);
    void Said(bool done, const std::string& what);
    // Back from a test-play: the editor as it was left, and what came of the play.
    void BackFromPlay(bool won);
    // Where the selection's link handle stands; false when the selection takes no partner.
    bool LinkHandle(engine::Vec2& at) const;
    engine::LineRenderer* NewLine(const std::string& name, engine::Color color, float width);

    std::unique_ptr<EditorSession> session_;
    std::string file_;
    EditorLevel saved_;  // the level as last opened or saved, to tell unsaved changes
    bool warnedUnsaved_ = false;
    std::string page_;
    // The level as last built on screen; the next frame builds it again when the session's differs.
    EditorLevel built_;
    bool builtValid_ = false;
    std::shared_ptr<const engine::Template> template_;
    engine::Ref<engine::SceneObject> shown_;
    engine::Ref<engine::SceneObject> stage_;    // the shown level's parent, fitted into the world area
    engine::Ref<engine::SceneObject> overlay_;  // the selection's outline, its handles and the links
    engine::Ref<engine::LineRenderer> outline_, rotateHandle_, scaleHandle_, ghost_, linkHandle_;
    // A drag from the link handle of a piece that takes a partner: where the finger is.
    bool linking_ = false;
    engine::Vec2 linkTo_;
    std::string hoverKind_;
    engine::Vec2 hoverAt_;
    std::vector<engine::Ref<engine::LineRenderer>> links_;
    std::vector<engine::Ref<engine::SceneObject>> pageObjects_, tabObjects_;
};

}  // namespace game
