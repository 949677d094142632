// The level editor's screen in the shipped game, driven as a player drives it: every tap and drag goes
// through the interface ray cast and the pointer path, from the home screen's CREATE to a test-play won by a
// fling and back to the editor as it was left.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/LookFile.h"
#include "game/Editor/EditorLevelCodec.h"
#include "game/Editor/EditorLevelStore.h"
#include "game/Editor/EditorPalette.h"
#include "game/Editor/LevelEditor.h"
#include "game/UI/ListLevel/ListLevelNew.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "tools/levelcheck/FlingPlayer.h"

namespace game::test {
namespace {

class LevelEditorScreen : public GameScreensTest {
  protected:
    static constexpr const char* Screen = "LevelEditor";

    // From the home screen through CREATE, once the fade has lifted.
    void OpenEditor() {
        StartOnHome();
        Tap("Home/BtnCreate");
        Advance(FadeTime + 0.6f);
        ASSERT_TRUE(Active(Screen));
        ASSERT_FALSE(Active("Home"));
        editor = Find(Screen)->GetComponent<LevelEditor>();
        ASSERT_NE(editor, nullptr);
    }
    void Tool(const std::string& name) { Tap(std::string(Screen) + "/Toolbar/Btn" + name); }
    const EditorLevel& Edited() { return editor->session().level(); }
    const EditorPiece& StickmanPiece() { return *Edited().Stickman(); }
    // A drag of the finger between two points of the edited level, as a player makes it on the screen.
    void DragInLevel(engine::Vec2 from, engine::Vec2 to) {
        h().Drag(editor->ToScreen(from), editor->ToScreen(to), 0.3f);
        Step(2);
    }
    // A piece's button carried onto a point of the level.
    void DropFromPalette(const std::string& page, const std::string& kind, engine::Vec2 at) {
        Tap(std::string(Screen) + "/Palette/Tabs/Tab" + page);
        engine::SceneObject* button = Find(std::string(Screen) + "/Palette/Pages/" + page + "/Piece_" + kind);
        ASSERT_NE(button, nullptr) << kind;
        ASSERT_TRUE(button->activeInHierarchy()) << kind;
        h().Drag(button->GetComponent<engine::RectTransform>()->ScreenCenter(), editor->ToScreen(at), 0.3f);
        Step(2);
    }
    std::string Status() { return editor->status ? editor->status->text() : ""; }

    LevelEditor* editor = nullptr;
};

TEST_F(LevelEditorScreen, TheShownLevelStandsStillWhileEdited) {
    OpenEditor();
    engine::SceneObject* shown = editor->shownLevel();
    ASSERT_NE(shown, nullptr);
    engine::Transform* torso = shown->transform()->Find("Ragdoll/Torso");
    ASSERT_NE(torso, nullptr);
    const engine::Vec3 before = torso->position();
    Advance(2);
    EXPECT_EQ(torso->position(), before) << "nothing falls while the level is edited";
    for (auto* body : shown->GetComponentsInChildren<engine::RigidBody2D>(true))
        EXPECT_FALSE(body->simulated()) << body->gameObject()->name();
    EXPECT_EQ(controller->currentLevel.get(), nullptr)
        << "the editor's level is no puzzle level being played";
}

TEST_F(LevelEditorScreen, EveryPageShowsAButtonForEachOfItsPieces) {
    OpenEditor();
    for (std::string_view page : EditorPalette::Pages()) {
        Tap(std::string(Screen) + "/Palette/Tabs/Tab" + std::string(page));
        EXPECT_EQ(editor->page(), page);
        for (const PaletteEntry& entry : EditorPalette::Entries()) {
            engine::SceneObject* button = Find(std::string(Screen) + "/Palette/Pages/" +
                                               std::string(entry.page) + "/Piece_" + std::string(entry.kind));
            ASSERT_NE(button, nullptr) << entry.kind;
            EXPECT_EQ(button->activeInHierarchy(), entry.page == page) << entry.kind << " on " << page;
        }
    }
}

TEST_F(LevelEditorScreen, APieceLetGoOffTheLevelIsNotPlacedAndATapPlacesItInTheMiddle) {
    OpenEditor();
    const std::size_t pieces = Edited().pieces.size();
    const std::string saw = std::string(Screen) + "/Palette/Pages/HAZARDS/Piece_saw";
    const engine::Vec2 from = Find(saw)->GetComponent<engine::RectTransform>()->ScreenCenter();
    const engine::Vec2 onToolbar =
        Find(std::string(Screen) + "/Toolbar")->GetComponent<engine::RectTransform>()->ScreenCenter();
    h().Drag(from, onToolbar, 0.3f);
    Step(2);
    EXPECT_EQ(Edited().pieces.size(), pieces);
    EXPECT_NE(Status().find("Let go over the level"), std::string::npos) << Status();

    Tap(saw);
    ASSERT_EQ(Edited().pieces.size(), pieces + 1);
    const engine::Vec2 middle = editor->ToLevel(editor->world->ScreenCenter());
    EXPECT_NEAR(Edited().pieces.back().position.x, middle.x, EditorGrid{}.step);
    EXPECT_NEAR(Edited().pieces.back().position.y, middle.y, EditorGrid{}.step);
}

// The whole session the editor is for: place, move, undo and redo, save and find it again, test-play it
// through the puzzle loop, win it with a fling, and come back to the editor where it was left.
TEST_F(LevelEditorScreen, PlaceMoveUndoSaveReopenPlayAndWinThenBackToTheEditor) {
    OpenEditor();
    const std::size_t pieces = Edited().pieces.size();

    DropFromPalette("HAZARDS", "spikes", {1.5f, -3.0f});
    ASSERT_EQ(Edited().pieces.size(), pieces + 1);
    const EditorPiece spikes = Edited().pieces.back();
    EXPECT_EQ(spikes.kind, "spikes");
    EXPECT_EQ(spikes.position, (engine::Vec2{1.5f, -3.0f})) << "placed where the finger let go";
    EXPECT_EQ(editor->session().selected(), spikes.uid);

    const engine::Vec2 stickman = StickmanPiece().position;
    DragInLevel(stickman, stickman + engine::Vec2{-0.25f, 0.2f});
    const engine::Vec2 moved = StickmanPiece().position;
    EXPECT_EQ(moved, (engine::Vec2{-1.5f, -2.0f})) << "moved on the grid";
    const EditorLevel edited = Edited();

    Tool("Undo");
    EXPECT_EQ(StickmanPiece().position, stickman);
    Tool("Undo");
    EXPECT_EQ(Edited().pieces.size(), pieces);
    Tool("Redo");
    Tool("Redo");
    EXPECT_EQ(Edited(), edited);
    Step(2);
    ASSERT_NE(editor->shownLevel(), nullptr);
    EXPECT_NE(editor->shownLevel()->transform()->Find("Spikes"), nullptr)
        << "the shown level is built again after a redo";

    Tool("Save");
    EXPECT_NE(Status().find("Saved"), std::string::npos) << Status();
    EditorLevelStore store(folder.path());
    const std::vector<SavedLevel> saved = store.List();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].file, editor->file());

    // Home and back on a new level; the saved one reads back the same.
    Tool("Back");
    Advance(FadeTime + 0.6f);
    EXPECT_TRUE(Active("Home"));
    EXPECT_FALSE(Active(Screen));
    EXPECT_EQ(editor->shownLevel(), nullptr) << "the edited level goes with the screen";
    Tap("Home/BtnCreate");
    Advance(FadeTime + 0.6f);
    EXPECT_NE(Edited(), edited) << "CREATE opens a new level";
    EditorLevel reread;
    std::string error;
    ASSERT_TRUE(store.Load(saved[0].file, reread, error)) << error;
    EXPECT_EQ(EditorLevelCodec::ToTemplate(reread), EditorLevelCodec::ToTemplate(edited));
    editor->Open(reread, saved[0].file);
    EXPECT_EQ(Edited(), reread);

    // PLAY: the level as the puzzle loop plays any level, under the same controls.
    Tool("Play");
    Advance(FadeTime + 0.6f);
    EXPECT_FALSE(Active(Screen));
    EXPECT_TRUE(Active("GamePlay"));
    EXPECT_TRUE(controller->PlayingEditorLevel());
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(ui->gamePlay->txtShowLv->text(), "TEST PLAY");
    const int coins = SectionSettings::NumberOfCoin();
    const int lastLevel = SectionSettings::LastLevel();

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const levelcheck::Fling intoTheSpikes{"Ragdoll/Torso", {{2.6f, -1.8f}}, 1, 0.35f, 0, ""};
    levelcheck::FlingOutcome fling = levelcheck::FlingPlayer(4).Play(h(), *camera, *Level(), intoTheSpikes);
    ASSERT_TRUE(fling.grabbed);
    ASSERT_TRUE(fling.won);
    ASSERT_TRUE(h().RunUntil([&] { return Active(Screen); }, WinScreenDelay + 1));

    EXPECT_FALSE(Active("WinPopup")) << "a test-play's win leads back to the editor, not on";
    EXPECT_FALSE(Active("GamePlay"));
    EXPECT_FALSE(controller->PlayingEditorLevel());
    EXPECT_EQ(controller->currentLevel.get(), nullptr);
    EXPECT_EQ(Edited(), reread) << "the editor is where it was left";
    EXPECT_EQ(editor->file(), saved[0].file);
    EXPECT_NE(Status().find("Won"), std::string::npos) << Status();
    EXPECT_EQ(SectionSettings::NumberOfCoin(), coins) << "a level of one's own earns nothing";
    EXPECT_EQ(SectionSettings::LastLevel(), lastLevel) << "nor advances the puzzle levels";
    Step(2);
    EXPECT_NE(editor->shownLevel(), nullptr);
}

TEST_F(LevelEditorScreen, TheControlsBackButtonEndsATestPlayInTheEditor) {
    OpenEditor();
    Tool("Play");
    Advance(FadeTime + 0.6f);
    ASSERT_TRUE(controller->PlayingEditorLevel());
    EXPECT_FALSE(ui->SkipBt->activeInHierarchy()) << "skipping would skip a numbered level";
    // Replay plays the same level again, still as a test-play.
    const engine::Ref<LevelContent> first = Level();
    Tap("GamePlay/BtnReplay");
    Advance(FadeTime + 0.6f);
    EXPECT_TRUE(controller->PlayingEditorLevel());
    EXPECT_FALSE(first) << "the level played is built again";
    ASSERT_NE(Level(), nullptr);
    Tap("GamePlay/BtnBack");
    Advance(FadeTime + 0.6f);
    EXPECT_TRUE(Active(Screen));
    EXPECT_FALSE(Active("GamePlay"));
    EXPECT_FALSE(ui->listLevel->gameObject()->activeInHierarchy())
        << "not the level list a numbered level goes back to";
    EXPECT_FALSE(controller->PlayingEditorLevel());

    // A numbered level played afterwards is an ordinary one again.
    Tool("Back");
    Advance(FadeTime + 0.6f);
    Tap("Home/BtnPlay");
    Advance(FadeTime + 0.6f);
    EXPECT_FALSE(controller->PlayingEditorLevel());
    EXPECT_EQ(ui->gamePlay->txtShowLv->text(), "LEVEL " + std::to_string(controller->currentLevelID));
}

// On the 9:16 screen and the taller 9:19.5 one: the toolbar, the world area and the palette stand one above
// the other, and the whole view of the level fits in the world area, its ground above the palette.
TEST_F(LevelEditorScreen, DeleteGridThemeAndTheHandlesActThroughTheScreen) {
    OpenEditor();
    DropFromPalette("HAZARDS", "spikes", {1.0f, -2.5f});
    const int spikes = editor->session().selected();
    ASSERT_NE(spikes, 0);

    // The handles drawn on the selection turn it and scale it under the finger, one undo step each.
    const engine::Vec2 centre = Edited().Find(spikes)->position;
    DragInLevel(editor->session().HandlePosition(EditorHandle::Rotate), centre + engine::Vec2{-1.5f, 0});
    EXPECT_FLOAT_EQ(Edited().Find(spikes)->rotation, 90);
    Tool("Undo");
    EXPECT_FLOAT_EQ(Edited().Find(spikes)->rotation, 0);
    const engine::Vec2 scaleAt = editor->session().HandlePosition(EditorHandle::Scale);
    DragInLevel(scaleAt, scaleAt + engine::Vec2{0.5f, 0});
    EXPECT_GT(Edited().Find(spikes)->scale.x, 1.2f);
    EXPECT_FLOAT_EQ(Edited().Find(spikes)->position.x, centre.x) << "scaling keeps the piece where it is";

    Tool("Delete");
    EXPECT_EQ(Edited().Find(spikes), nullptr);
    Tool("Undo");
    ASSERT_NE(Edited().Find(spikes), nullptr);

    // The stickman is selected by a tap, and stays when deleted: a level always has one.
    const engine::Vec2 stickman = StickmanPiece().position;
    h().Tap(editor->ToScreen(stickman));
    EXPECT_EQ(editor->session().selected(), StickmanPiece().uid);
    Tool("Delete");
    EXPECT_NE(Edited().Stickman(), nullptr);
    EXPECT_NE(Status().find("stays"), std::string::npos) << Status();

    // With the grid off a drag puts the piece exactly where the finger takes it.
    Tool("Grid");
    EXPECT_FALSE(editor->session().grid().on);
    DragInLevel(stickman, stickman + engine::Vec2{0.13f, 0.07f});
    EXPECT_NEAR(StickmanPiece().position.x, stickman.x + 0.13f, 0.01f);
    EXPECT_NEAR(StickmanPiece().position.y, stickman.y + 0.07f, 0.01f);
    Tool("Grid");
    EXPECT_TRUE(editor->session().grid().on);

    // THEME steps through the backdrops, and the shown level takes the new one.
    const engine::Ref<engine::SceneObject> dayLevel = editor->shownLevel();
    Tool("Theme");
    EXPECT_EQ(Edited().theme, EditorThemes()[1]);
    Step(2);
    EXPECT_FALSE(dayLevel) << "the level on screen is built again on the new backdrop";
    EXPECT_NE(editor->shownLevel(), nullptr);
    Tool("Undo");
    EXPECT_EQ(Edited().theme, EditorLevel::DefaultTheme);
}

TEST_F(LevelEditorScreen, UnsavedChangesNeedASecondBackAndEveryNewLevelHasANameOfItsOwn) {
    OpenEditor();
    EXPECT_EQ(Edited().name, "My level 1");
    Tool("Back");
    Advance(FadeTime + 0.6f);
    EXPECT_TRUE(Active("Home")) << "nothing to lose: one tap leaves";

    Tap("Home/BtnCreate");
    Advance(FadeTime + 0.6f);
    DropFromPalette("PROPS", "crate", {0, 0});
    Tool("Back");
    Advance(FadeTime + 0.6f);
    EXPECT_TRUE(Active(Screen)) << "the first tap only warns";
    EXPECT_NE(Status().find("Not saved"), std::string::npos) << Status();
    Tool("Save");
    Tool("Back");
    Advance(FadeTime + 0.6f);
    EXPECT_TRUE(Active("Home")) << "saved: one tap leaves";

    Tap("Home/BtnCreate");
    Advance(FadeTime + 0.6f);
    EXPECT_EQ(Edited().name, "My level 2");
    DropFromPalette("PROPS", "crate", {0, 0});
    Tool("Back");
    Tool("Back");
    Advance(FadeTime + 0.6f);
    EXPECT_TRUE(Active("Home")) << "a second tap leaves without saving";
    EXPECT_EQ(EditorLevelStore(folder.path()).List().size(), 1u);
}

// A switch is linked to what it sets off by a drag from its link handle to that piece, and the link shows
// as a line from one to the other.
TEST_F(LevelEditorScreen, ADragFromTheLinkHandleLinksASwitchToItsTarget) {
    OpenEditor();
    DropFromPalette("TRAPS", "bombdropper", {1.5f, 1.0f});
    const int dropper = editor->session().selected();
    DropFromPalette("TRAPS", "switchplate", {-0.5f, -3.0f});
    const int plate = editor->session().selected();
    ASSERT_NE(dropper, 0);
    ASSERT_NE(plate, 0);
    auto linkLines = [&] {
        Step();
        int shown = 0;
        for (engine::Transform* t : h().scene().Find("EditorStage/EditorOverlay")->transform()->children())
            shown += t->gameObject()->name() == "Link" && t->gameObject()->activeSelf();
        return shown;
    };
    EXPECT_EQ(linkLines(), 0);

    const EditorPiece& piece = *Edited().Find(plate);
    const engine::Vec2 half = EditorSession::HalfExtent(piece);
    const engine::Vec2 handle =
        piece.position + engine::Vec2{-half.x - EditorSession::HandleGap, half.y + EditorSession::HandleGap};
    DragInLevel(handle, {1.5f, 1.0f});
    EXPECT_EQ(Edited().Find(plate)->link, dropper);
    EXPECT_EQ(Edited().Find(plate)->position, (engine::Vec2{-0.5f, -3.0f})) << "linking moves nothing";
    EXPECT_EQ(linkLines(), 1);
    h().Screenshot(engine::test::LookFile("ragfling_editor_link.png").string());  // [look] the link's line
    Tool("Undo");
    EXPECT_EQ(Edited().Find(plate)->link, 0);
    EXPECT_EQ(linkLines(), 0);
}

class LevelEditorShapes : public LevelEditorScreen, public testing::WithParamInterface<int> {
  protected:
    ~LevelEditorShapes() override { engine::Screen::SetSize(1080, 1920); }
};

TEST_P(LevelEditorShapes, TheLevelFitsBetweenTheToolbarAndThePalette) {
    const int height = GetParam();
    engine::Screen::SetSize(1080, height);
    OpenEditor();
    const engine::Rect world = editor->world->ScreenRect();
    auto rectOf = [&](const std::string& path) {
        return Find(std::string(Screen) + "/" + path)->GetComponent<engine::RectTransform>()->ScreenRect();
    };
    const engine::Rect toolbar = rectOf("Toolbar"), palette = rectOf("Palette");
    EXPECT_NEAR(toolbar.yMax(), static_cast<float>(height), 0.5f);
    EXPECT_LE(world.yMax(), toolbar.yMin() + 0.5f);
    EXPECT_GE(world.yMin(), palette.yMax() - 0.5f);
    EXPECT_GE(palette.yMin(), 0);
    for (engine::Vec2 corner : {engine::Vec2{LevelEditor::ViewLeft, LevelEditor::ViewBottom},
                                engine::Vec2{LevelEditor::ViewRight, LevelEditor::ViewTop}}) {
        const engine::Vec2 at = editor->ToScreen(corner);
        EXPECT_GE(at.x, world.xMin() - 0.5f);
        EXPECT_LE(at.x, world.xMax() + 0.5f);
        EXPECT_GE(at.y, world.yMin() - 0.5f);
        EXPECT_LE(at.y, world.yMax() + 0.5f);
    }
    const engine::Vec2 back = editor->ToLevel(editor->ToScreen({1, -2}));
    EXPECT_NEAR(back.x, 1, 1e-3);
    EXPECT_NEAR(back.y, -2, 1e-3);
}

// The 9:16 screen and the taller 9:19.5 one.
INSTANTIATE_TEST_SUITE_P(Screens, LevelEditorShapes, testing::Values(1920, 2340));

// [look] The editor with a piece selected: its outline and its handles over the level.
TEST_F(LevelEditorScreen, LookASelectedPieceWithItsHandles) {
    OpenEditor();
    DropFromPalette("HAZARDS", "spikes", {1.0f, -2.5f});
    const std::string path = engine::test::LookFile("ragfling_editor_selected.png").string();
    h().Screenshot(path);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

}  // namespace
}  // namespace game::test
