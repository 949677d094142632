/*
 * Turns finger gestures and toolbar taps into calls on one editing session, then redraws the level
 * from that session's state. Screen points pass through ToLevel before the session sees them,
 * which relies on FitStage having placed and scaled the stage. LateUpdate refits the stage and
 * calls ShowLevel, which replaces the built objects if needed and has DrawSelection refill the
 * overlay lines, so edit handlers change only the session and the status text. Create, back and
 * play switch screens inside a fade callback when a UIController exists. Disabling the component
 * destroys the built level but keeps the session, so coming back rebuilds from it.
 */
#include "game/Editor/LevelEditor.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/TemplateParser.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "game/Editor/EditorLevelCodec.h"
#include "game/Editor/EditorLevelStore.h"
#include "game/Editor/EditorPalette.h"
#include "game/Editor/EditorPaletteButton.h"
#include "game/GameController/GameController.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/UIController.h"

namespace game {

namespace {

constexpr const char* EditedPath = "Editor/edited";
// With the gaps the palette's cells repeat every 264 units across and 105 down, four to a row.
constexpr int PieceColumns = 4;
constexpr float PieceWidth = 255, PieceHeight = 96, PieceGap = 9;
constexpr float TabWidth = 250, TabGap = 10;
constexpr int OverlayOrder = 200;  // over every piece of a level
constexpr engine::Color TabOn{1.0f, 0.78f, 0.24f}, TabOff{0.85f, 0.89f, 0.94f};
constexpr engine::Color OutlineColor{1.0f, 0.62f, 0.18f}, HandleColor{0.29f, 0.66f, 1.0f},
    LinkColor{0.93f, 0.30f, 0.55f};

UIController* Ui() {
    return UIController::instance.get();
}

GameController* Game() {
    return GameController::instance.get();
}

// Counter-clockwise for positive degrees, about the origin: (1, 0) turned by 90 gives (0, 1).
// Callers rotate an offset from a piece's centre and add the piece's position afterwards.
engine::Vec2 Rotated(engine::Vec2 v, float degrees) {
    const float r = degrees * 3.14159265f / 180;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A point of the level on the overlay, which stands on the stage in the level's own units.
engine::Vec3 At(engine::Vec2 p) {
    return {p.x, p.y, 0};
}

// The frame the editor takes a piece by, turned with it.
void Frame(engine::LineRenderer& line, const EditorPiece& piece) {
    const engine::Vec2 half = EditorSession::HalfExtent(piece);
    // The corners go round the box in order, so the closed line traces its four sides; swapping
    // two of them would draw crossing diagonals.
    for (engine::Vec2 corner : {engine::Vec2{-half.x, -half.y}, engine::Vec2{half.x, -half.y},
                                engine::Vec2{half.x, half.y}, engine::Vec2{-half.x, half.y}})
        line.positions.push_back(At(piece.position + Rotated(corner, piece.rotation)));
    line.loop = true;
}

// A handle: a ring of `corners` points inside the reach of the finger (16 a circle, 4 a diamond).
void Ring(engine::LineRenderer& line, engine::Vec2 centre, int corners) {
    const float r = EditorSession::HandleRadius * 0.7f;
    for (int i = 0; i < corners; ++i) {
        // Corners are spread evenly from angle 0, so 4 corners land at 0, 90, 180 and 270 degrees,
        // which makes a diamond standing on its point and not an upright square.
        const float a = static_cast<float>(i) * 2 * 3.14159265f / static_cast<float>(corners);
        line.positions.push_back(At(centre + engine::Vec2{std::cos(a) * r, std::sin(a) * r}));
    }
    line.loop = true;
}

// A level shown for editing only stands there: bodies out of the simulation, and every behaviour that
// could make a piece move, fire, fall or count a win switched off. What draws it and what the finger
// could not tell from it (colliders, joints) stays.
void Still(engine::SceneObject& root) {
    // Works by exclusion: a component type not named here is switched off. A new kind of component
    // that must stay active while editing has to be added to the kept ones below.
    for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) {
        if (auto* body = dynamic_cast<engine::RigidBody2D*>(c)) {
            // A body is taken out of the simulation but its component stays enabled, hence the
            // continue before the general switch-off.
            body->SetSimulated(false);
            continue;
        }
        if (dynamic_cast<engine::Renderer*>(c) || dynamic_cast<engine::Collider2D*>(c) ||
            dynamic_cast<engine::Transform*>(c))
            continue;
        c->SetEnabled(false);
    }
}

// Returns null when the template cannot be built, after logging why, so callers have to test the
// result. ShowLevel and OnClickPlay both come through here, so what is edited and what is played
// are built by the same conversion.
std::shared_ptr<const engine::Template> Parse(const EditorLevel& level) {
    std::string error;
    auto parsed = engine::TemplateParser::ParseTemplate(
        nlohmann::json::parse(EditorLevelCodec::ToTemplate(level)), EditedPath, "the edited level", error);
    if (!parsed) engine::Log::Error("The edited level cannot be built: " + error);
    return parsed;
}

EditorLevelStore Store() {
    return EditorLevelStore(engine::Application::persistentDataPath());
}

// Does nothing when the button has no child called "Label" or that child has no Text, so a
// prototype without a caption still works.
void SetLabel(engine::SceneObject* button, const std::string& text) {
    if (engine::Transform* label = button->transform()->Find("Label"))
        if (auto* t = label->gameObject()->GetComponent<engine::Text>()) t->SetText(text);
}

}  // namespace

void LevelEditor::Awake() {
    // Open may already have made the session before this runs, and that one must be kept:
    // replacing it here would discard the level just opened.
    if (!session_) session_ = std::make_unique<EditorSession>(EditorLevel::New(DefaultName));
    BuildPalette();
    // The stage stands apart from the game's level parent: the win screen frames that parent's first child.
    engine::SceneObject* stage = scene().CreateObject("EditorStage");
    stage_ = stage;
    engine::SceneObject* overlay = scene().CreateObject("EditorOverlay", stage->transform());
    // Has to be set before the NewLine calls below, which parent their objects to overlay_.
    overlay_ = overlay;
    outline_ = NewLine("Outline", OutlineColor, 0.07f);
    rotateHandle_ = NewLine("RotateHandle", HandleColor, 0.09f);
    scaleHandle_ = NewLine("ScaleHandle", HandleColor, 0.09f);
    ghost_ = NewLine("Carried", HandleColor, 0.05f);
    linkHandle_ = NewLine("LinkHandle", LinkColor, 0.09f);
    // The stage stays hidden until FitStage finds a camera and a world area to fit it to.
    stage->SetActive(false);
}

// The line is a child of the overlay, which is a child of the stage, so with world space off its
// points are plain level coordinates and follow the stage's position and scale without conversion.
engine::LineRenderer* LevelEditor::NewLine(const std::string& name, engine::Color color, float width) {
    engine::SceneObject* o = scene().CreateObject(name, overlay_->transform());
    auto* line = o->AddComponent<engine::LineRenderer>();
    line->color = color;
    line->width = width;
    line->sortingOrder = OverlayOrder;
    line->useWorldSpace = false;  // in the level's own units, on the stage
    return line;
}

void LevelEditor::BuildPalette() {
    // Returning here leaves both tabObjects_ and pageObjects_ empty, so ShowPage has nothing to
    // touch later.
    if (!tabs || !pages || !tabPrototype || !piecePrototype) {
        engine::Log::Error("LevelEditor: the screen lacks its palette's prototypes");
        return;
    }
    const auto& names = EditorPalette::Pages();
    // Each page adds one tab and one holder, in the same order, because ShowPage uses a single
    // index for both lists. The holder is named after its page, and ShowPage finds the page by
    // that name.
    for (std::size_t p = 0; p < names.size(); ++p) {
        const std::string page(names[p]);
        engine::SceneObject* tab = engine::Templates::Instantiate(tabPrototype.get(), tabs->transform());
        tab->SetName("Tab" + page);
        tab->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {static_cast<float>(p) * (TabWidth + TabGap), 0});
        auto* button = tab->GetComponent<EditorPaletteButton>();
        button->editor = this;
        button->page = page;
        SetLabel(tab, page);
        tab->SetActive(true);
        tabObjects_.emplace_back(tab);

        engine::SceneObject* holder = scene().CreateObject(page, pages->transform());
        auto* rect = holder->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the holder over the whole of
        // its parent.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        int i = 0;
        for (const PaletteEntry& entry : EditorPalette::Entries()) {
            if (entry.page != names[p]) continue;
            engine::SceneObject* piece =
                engine::Templates::Instantiate(piecePrototype.get(), holder->transform());
            piece->SetName("Piece_" + std::string(entry.kind));
            // Counts only this page's entries, filling rows from the left and going down, which is
            // negative y. Entry 5 is in column 1 of row 1, at (264, -105).
            piece->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
                {static_cast<float>(i % PieceColumns) * (PieceWidth + PieceGap),
                 -static_cast<float>(i / PieceColumns) * (PieceHeight + PieceGap)});
            auto* pieceButton = piece->GetComponent<EditorPaletteButton>();
            pieceButton->editor = this;
            pieceButton->kind = std::string(entry.kind);
            SetLabel(piece, std::string(entry.label));
            piece->SetActive(true);
            ++i;
        }
        pageObjects_.emplace_back(holder);
    }
    ShowPage(std::string(names.front()));
}

// A name that matches no holder hides every page and sets every tab to its off colour, yet page_
// still takes that name.
void LevelEditor::ShowPage(const std::string& page) {
    page_ = page;
    for (std::size_t i = 0; i < pageObjects_.size(); ++i) {
        const bool on = pageObjects_[i] && pageObjects_[i]->name() == page;
        if (pageObjects_[i]) pageObjects_[i]->SetActive(on);
        if (tabObjects_[i])
            if (auto* face = tabObjects_[i]->GetComponent<engine::UiImage>())
                face->SetColor(on ? TabOn : TabOff);
    }
}

void LevelEditor::Open(EditorLevel level, std::string file) {
    if (!session_) session_ = std::make_unique<EditorSession>(level);
    // Copied before the level is moved into the session below; it is the state OnClickBack
    // compares with to find unsaved changes.
    saved_ = level;
    warnedUnsaved_ = false;
    session_->Open(std::move(level));
    file_ = std::move(file);
    // Forces a build even if this level equals the one built last.
    builtValid_ = false;
    gameObject()->SetActive(true);
    // The game's own level is removed so that it does not stand in the world together with the
    // edited one.
    if (GameController* game = Game()) game->DestroyLevel();
    if (UIController* ui = Ui()) {
        ui->currentState = UIController::State::None;
        if (ui->coinsGroup) ui->coinsGroup->SetActive(false);
    }
    SetStatus("Drag a piece from below; tap one to select it");
    ShowLevel();
}

void LevelEditor::OnClickCreate() {
    UIController* ui = Ui();
    // The callback may run after the fade has begun, so it holds a Ref and tests it again instead
    // of relying on this still being there. The same pattern is used for back and play.
    engine::Ref<LevelEditor> self = this;
    auto open = [self] {
        if (!self) return;
        if (UIController* ui = Ui(); ui && ui->home) ui->home->OnClose();
        // Numbered after the levels already kept, so the player's levels do not all share one name.
        const std::size_t kept = Store().List().size();
        // With two levels in the store the new one is called "My level 3". No file name is passed,
        // so file_ becomes empty.
        self->Open(EditorLevel::New(std::string(DefaultName) + " " + std::to_string(kept + 1)));
    };
    if (ui)
        ui->StartFadeScreen(open);
    else
        open();
}

void LevelEditor::OnClickBack() {
    // Changes not saved are not thrown away on one tap: the first says so, a second leaves.
    if (!(session_->level() == saved_) && !warnedUnsaved_) {
        warnedUnsaved_ = true;
        SetStatus("Not saved! SAVE keeps it; BACK again leaves without it");
        return;
    }
    warnedUnsaved_ = false;
    UIController* ui = Ui();
    engine::Ref<LevelEditor> self = this;
    auto leave = [self] {
        if (!self) return;
        // Happens behind the fade; OnDisable then takes the level off the stage.
        self->gameObject()->SetActive(false);
        UIController* ui = Ui();
        if (ui && ui->coinsGroup) ui->coinsGroup->SetActive(true);
        if (ui && ui->home) ui->home->OnOpen();
    };
    if (ui)
        ui->StartFadeScreen(leave);
    else
        leave();
}

void LevelEditor::Said(bool done, const std::string& what) {
    if (done) SetStatus(what);
}

void LevelEditor::OnClickUndo() {
    // Read before undoing, since the undo changes which action is next in line; reading it
    // afterwards would name a different one. Redo does the same.
    const std::string action = session_->history().UndoAction();
    if (session_->Undo())
        SetStatus("Undone: " + action);
    else
        SetStatus("Nothing to undo");
}

void LevelEditor::OnClickRedo() {
    const std::string action = session_->history().RedoAction();
    if (session_->Redo())
        SetStatus("Redone: " + action);
    else
        SetStatus("Nothing to redo");
}

void LevelEditor::OnClickDelete() {
    // Uid 0 means nothing is selected. That case is told apart first, so a refusal from
    // DeleteSelected can be reported as the piece that has to stay.
    if (!session_->selected())
        SetStatus("Tap a piece first, then DELETE");
    else if (session_->DeleteSelected())
        SetStatus("Deleted");
    else
        SetStatus("The stickman stays: every level has one");
}

void LevelEditor::OnClickGrid() {
    EditorGrid& grid = session_->grid();
    grid.on = !grid.on;
    SetStatus(grid.on ? "Grid on: pieces snap" : "Grid off: pieces go where you put them");
}

void LevelEditor::OnClickTheme() {
    const auto& themes = EditorThemes();
    auto at = std::find(themes.begin(), themes.end(), session_->level().theme);
    // Steps to the following theme and wraps round: with three themes, index 2 goes to (2 + 1) % 3
    // = 0. A theme that is not in the list starts over at the first.
    const std::size_t next =
        at == themes.end() ? 0 : (static_cast<std::size_t>(at - themes.begin()) + 1) % themes.size();
    Said(session_->SetTheme(themes[next]), "Theme: " + themes[next]);
}

void LevelEditor::OnClickSave() {
    // Works on a copy, so a default name given below reaches the file and the status line but not
    // the session's level.
    EditorLevel level = session_->level();
    if (EditorLevelCodec::CleanName(level.name).empty()) level.name = DefaultName;
    std::string error;
    if (!Store().Save(level, file_, error)) {
        engine::Log::Error("The level cannot be saved: " + error);
        SetStatus("Not saved: " + error);
        return;
    }
    // Taken from the session and not from the renamed copy; otherwise a level saved under the
    // default name would differ from saved_ at once and BACK would warn about unsaved changes.
    saved_ = session_->level();
    warnedUnsaved_ = false;
    SetStatus("Saved as \"" + level.name + "\"");
}

void LevelEditor::OnClickPlay() {
    GameController* game = Game();
    UIController* ui = Ui();
    if (!game || !ui) return;
    // Parsed before the fade, so a level that cannot be built leaves the player in the editor with
    // a message. The callback shares ownership of this template, which therefore outlives the tap
    // and does not depend on later edits.
    auto level = Parse(session_->level());
    if (!level) {
        SetStatus("This level cannot be played");
        return;
    }
    engine::Ref<LevelEditor> self = this;
    ui->StartFadeScreen([self, level] {
        GameController* game = Game();
        UIController* ui = Ui();
        if (!self || !game) return;
        // The editor is switched off before the game builds its level, so that the still copy on
        // the stage and the playable one are not shown together.
        self->gameObject()->SetActive(false);
        if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
        game->PlayEditorLevel(level, [self](bool won) {
            if (self) self->BackFromPlay(won);
        });
    });
}

// The session was not touched by the play, so the level, selection and undo history are as they
// were. Only the objects on the stage have to be built again.
void LevelEditor::BackFromPlay(bool won) {
    gameObject()->SetActive(true);
    builtValid_ = false;
    if (UIController* ui = Ui()) {
        ui->currentState = UIController::State::None;
        if (ui->coinsGroup) ui->coinsGroup->SetActive(false);
    }
    if (SoundManager* sound = SoundManager::instance.get())
        sound->PlayBackgroundSound(sound->listMusicMainMenu);
    SetStatus(won ? "Won! The level can be beaten" : "Back from the test play");
    ShowLevel();
}

void LevelEditor::OnDisable() {
    HideLevel();
}

// Clearing builtValid_ matters as much as destroying the objects: without it ShowLevel would find
// the level unchanged and leave the stage empty.
void LevelEditor::HideLevel() {
    if (shown_) scene().Destroy(shown_.get());
    shown_.Reset();
    builtValid_ = false;
    if (stage_) stage_->SetActive(false);
}

// Built again only when the level changed, so a frame of editing costs a comparison and the outline.
void LevelEditor::ShowLevel() {
    if (!session_) return;
    // Compares with the session's shown() state, the same one DrawSelection draws from, so the
    // pieces and their outline agree.
    if (!builtValid_ || !(built_ == session_->shown())) {
        if (shown_) scene().Destroy(shown_.get());
        shown_.Reset();
        // Recorded before parsing, so a level that cannot be built is tried and logged once and
        // not on every frame; the next change to it tries again.
        built_ = session_->shown();
        builtValid_ = true;
        template_ = Parse(built_);
        FitStage();
        if (template_ && stage_) {
            engine::SceneObject* root = engine::Templates::Instantiate(*template_, stage_->transform());
            if (root) {
                root->SetName("EditedLevel");
                Still(*root);
                shown_ = root;
            }
        }
    }
    DrawSelection();
}

void LevelEditor::LateUpdate() {
    // Fitted first, and on every frame, so the stage follows a change of the camera or the area
    // and the level is drawn at the current scale.
    FitStage();
    ShowLevel();
}

void LevelEditor::FitStage() {
    engine::Camera* camera = engine::Camera::main();
    if (!stage_ || !world || !camera) return;
    stage_->SetActive(true);
    const engine::Rect area = world->ScreenRect();
    const engine::Vec3 low = camera->ScreenToWorldPoint({area.xMin(), area.yMin(), 0});
    const engine::Vec3 high = camera->ScreenToWorldPoint({area.xMax(), area.yMax(), 0});
    // The smaller ratio is used so the whole view fits both ways. The view is 5.6 by 8.9 units; a
    // world area of 11.2 by 20 gives ratios 2 and about 2.25, so the scale is 2 and some room is
    // left at the top.
    const float scale =
        std::min((high.x - low.x) / (ViewRight - ViewLeft), (high.y - low.y) / (ViewTop - ViewBottom));
    // Written as a negation so that NaN is refused along with zero and negative values; the stage
    // then keeps its last placement, and ToLevel does not divide by a bad scale.
    if (!(scale > 0)) return;
    // The view's middle on the area's middle across; its bottom on the area's bottom.
    const float x = (low.x + high.x) / 2 - (ViewLeft + ViewRight) / 2 * scale;
    // With the area's bottom at -10 and a scale of 2, y is -10 + 7.8 = -2.2, and the view's bottom
    // at -3.9 lands on -2.2 - 7.8 = -10.
    const float y = low.y - ViewBottom * scale;
    stage_->transform()->SetPosition({x, y, 0});
    stage_->transform()->SetLocalScale({scale, scale, 1});
}

// Undoes the stage's position and then its scale: with the stage at (0, -2.2) and scale 2, world
// point (2, 1.8) is level point (1, 2). Without a camera or a stage the result is the zero point.
// ToScreen is the inverse and must change together with this.
engine::Vec2 LevelEditor::ToLevel(engine::Vec2 screen) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !stage_) return {};
    const engine::Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const engine::Vec3 at = stage_->transform()->position();
    const float scale = stage_->transform()->localScale().x;
    return {(w.x - at.x) / scale, (w.y - at.y) / scale};
}

engine::Vec2 LevelEditor::ToScreen(engine::Vec2 level) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !stage_) return {};
    const engine::Vec3 at = stage_->transform()->position();
    const float scale = stage_->transform()->localScale().x;
    const engine::Vec3 s = camera->WorldToScreenPoint({at.x + level.x * scale, at.y + level.y * scale, 0});
    return {s.x, s.y};
}

void LevelEditor::DrawSelection() {
    if (!overlay_) return;
    const EditorLevel& level = session_->shown();
    const EditorPiece* piece = level.Find(session_->selected());
    // Emptied on every call, so a line not refilled below, such as the outline when nothing is
    // selected, draws nothing.
    for (engine::LineRenderer* line :
         {outline_.get(), rotateHandle_.get(), scaleHandle_.get(), linkHandle_.get(), ghost_.get()})
        line->positions.clear();
    if (piece) {
        Frame(*outline_, *piece);
        // A handle is drawn where the session would take it, so what shows is what works.
        for (auto [handle, line] : {std::pair{EditorHandle::Rotate, rotateHandle_.get()},
                                    std::pair{EditorHandle::Scale, scaleHandle_.get()}}) {
            const engine::Vec2 at = session_->HandlePosition(handle);
            if (session_->HandleAt(at) == handle) Ring(*line, at, 16);
        }
    }
    engine::Vec2 link;
    if (LinkHandle(link)) {
        Ring(*linkHandle_, link, 4);
        // The ring's four points are already in the line. Its first point is repeated to close the
        // diamond by hand, because a looped line would also join the finger back to the ring. Ring
        // turns the loop on again at the next redraw.
        if (linking_) {
            // The line the finger pulls from the handle to the piece it will link to.
            linkHandle_->loop = false;
            linkHandle_->positions.push_back(linkHandle_->positions.front());
            linkHandle_->positions.push_back(At(link));
            linkHandle_->positions.push_back(At(linkTo_));
        }
    }
    // An empty kind means nothing is being carried. The ghost is drawn at the snapped position, so
    // with the grid on it jumps from step to step as it moves.
    if (!hoverKind_.empty()) {
        EditorPiece carried;
        carried.kind = hoverKind_;
        if (const PaletteEntry* entry = EditorPalette::Find(hoverKind_)) carried.size = entry->blockSize;
        carried.position = session_->grid().Snap(hoverAt_);
        Frame(*ghost_, carried);
    }
    // One line from every piece that takes a partner to its partner.
    std::size_t used = 0;
    for (const EditorPiece& p : level.pieces) {
        const EditorPiece* partner = p.link ? level.Find(p.link) : nullptr;
        if (!partner) continue;
        // Link lines are pooled: the list grows when more are needed, and the surplus is switched
        // off below instead of destroyed. Going from three links to one reuses the first line and
        // hides the other two.
        if (used == links_.size()) links_.emplace_back(NewLine("Link", LinkColor, 0.04f));
        engine::LineRenderer* line = links_[used++].get();
        line->gameObject()->SetActive(true);
        line->positions = {At(p.position), At(partner->position)};
    }
    for (std::size_t i = used; i < links_.size(); ++i)
        if (links_[i]) links_[i]->gameObject()->SetActive(false);
}

void LevelEditor::SetStatus(std::string text) {
    if (status) status->SetText(std::move(text));
}

void LevelEditor::WorldTap(engine::Vec2 screen) {
    session_->Tap(ToLevel(screen));
    const EditorPiece* piece = session_->level().Find(session_->selected());
    const PaletteEntry* entry = piece ? EditorPalette::Find(piece->kind) : nullptr;
    SetStatus(entry ? "Selected: " + std::string(entry->label)
                    : "Drag a piece from below; tap one to select it");
}

// Leaves the output point untouched when it returns false. The handle sits diagonally outside the
// frame's upper left corner and turns with the piece.
bool LevelEditor::LinkHandle(engine::Vec2& at) const {
    const EditorPiece* piece = session_->level().Find(session_->selected());
    const PaletteEntry* entry = piece ? EditorPalette::Find(piece->kind) : nullptr;
    if (!entry || !entry->Links()) return false;
    const engine::Vec2 half = EditorSession::HalfExtent(*piece);
    at = piece->position +
         Rotated({-half.x - EditorSession::HandleGap, half.y + EditorSession::HandleGap}, piece->rotation);
    return true;
}

void LevelEditor::WorldDragBegin(engine::Vec2 screen) {
    const engine::Vec2 point = ToLevel(screen);
    engine::Vec2 handle;
    // Decided once, when the drag starts: linking_ then sends the rest of the gesture either to
    // the link line or to the session. The link handle is tested first, so a press within its
    // reach does not start a move.
    linking_ = LinkHandle(handle) && engine::Vec2::Distance(point, handle) <= EditorSession::HandleRadius;
    linkTo_ = point;
    if (!linking_) session_->BeginDrag(point);
}

void LevelEditor::WorldDrag(engine::Vec2 screen) {
    if (linking_)
        linkTo_ = ToLevel(screen);
    else
        session_->DragTo(ToLevel(screen));
}

void LevelEditor::WorldDragEnd() {
    if (linking_) {
        // A link drag let go on another piece links the selection to it.
        linking_ = false;
        SetStatus(session_->LinkSelectedTo(linkTo_) ? "Linked" : "Let go on the piece to link it to");
        return;
    }
    // A drag that took hold of nothing ends without changing the status line.
    if (!session_->Dragging()) return;
    session_->EndDrag();
    SetStatus(session_->history().UndoAction() == "move" ? "Moved"
                                                         : "Changed: " + session_->history().UndoAction());
}

// Leaving the area clears the kind, which removes the ghost while the piece is still being
// carried; coming back over it shows the ghost again.
void LevelEditor::HoverPiece(const std::string& kind, engine::Vec2 screen) {
    const bool over = world && world->ContainsScreenPoint(screen);
    hoverKind_ = over ? kind : std::string();
    hoverAt_ = ToLevel(screen);
}

void LevelEditor::DropPiece(const std::string& kind, engine::Vec2 screen) {
    // Cleared before any return, so the ghost disappears wherever the piece is let go.
    hoverKind_.clear();
    if (!world || !world->ContainsScreenPoint(screen)) {
        SetStatus("Let go over the level to place it");
        return;
    }
    const int uid = session_->PlaceFromPalette(kind, ToLevel(screen));
    const PaletteEntry* entry = EditorPalette::Find(kind);
    // A uid of 0 means the session refused the piece.
    SetStatus(uid && entry ? "Placed: " + std::string(entry->label) : "It cannot be placed there");
}

// Goes through DropPiece, so a tap on a palette button obeys the same placing rules and gives the
// same messages as a drop.
void LevelEditor::PlacePiece(const std::string& kind) {
    if (!world) return;
    DropPiece(kind, world->ScreenCenter());
}

ENGINE_REGISTER_COMPONENT(LevelEditor)

}  // namespace game
