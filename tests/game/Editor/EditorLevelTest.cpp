// The level editor's model: a level made of palette pieces, written in the shipped template format and read
// back equal, undone and redone action by action, and read strictly when it comes from outside.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/resources/TemplateParser.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "game/Editor/EditHistory.h"
#include "game/Editor/EditorActions.h"
#include "game/Editor/EditorLevelCodec.h"
#include "game/Editor/EditorPalette.h"
#include "game/Editor/LevelShareFile.h"
#include "game/Level/LevelContent.h"

namespace game {
namespace {

// One of every palette piece, moved, turned and scaled where it can be, with a switch linked to spikes.
EditorLevel EveryPiece() {
    // The new level already brings the floor and the stickman; the loop places the rest of the
    // palette around them.
    EditorLevel level = EditorLevel::New("Every piece");
    float x = -2.5f;
    int spikes = 0, switchPlate = 0;
    for (const PaletteEntry& e : EditorPalette::Entries()) {
        // Place refuses a second stickman with 0, which would fail the check on the uid below.
        if (e.kind == EditorPalette::StickmanKind) continue;
        const int uid = EditorActions::Place(level, e.kind, {x, 1.5f});
        EXPECT_NE(uid, 0) << e.kind;
        // Each piece gets its own x, so two pieces swapped on the way through a file would show up
        // as a difference.
        x += 0.2f;
        if (e.kind != EditorPalette::FloorKind) EditorActions::Rotate(level, uid, 15);
        // The two axes get different factors here and in Resize, so that a mix-up of x and y
        // cannot pass unnoticed.
        if (e.scalable) EditorActions::Scale(level, uid, {1.5f, 0.75f});
        if (e.form == PieceForm::Block) EditorActions::Resize(level, uid, {1.25f, 0.5f});
        if (e.kind == "spikes") spikes = uid;
        if (e.kind == "switchplate") switchPlate = uid;
    }
    // Linked after the loop, so the order of the palette's entries does not matter. The plate is
    // the one that holds the link; the spikes are its partner.
    EXPECT_TRUE(EditorActions::Link(level, switchPlate, spikes));
    EXPECT_TRUE(EditorActions::SetTheme(level, "Snow"));
    return level;
}

TEST(EditorLevel, ANewLevelHasTheFloorAndTheStickmanOnTheDayBackdrop) {
    EditorLevel level = EditorLevel::New("My level");
    ASSERT_EQ(level.pieces.size(), 2u);
    EXPECT_EQ(level.pieces[0].kind, EditorPalette::FloorKind);
    ASSERT_NE(level.Stickman(), nullptr);
    EXPECT_EQ(level.theme, "Day");
    EXPECT_FALSE(level.Remove(level.Stickman()->uid)) << "a level keeps its stickman";
    EXPECT_EQ(EditorActions::Place(level, EditorPalette::StickmanKind, {0, 0}), 0) << "and only one";
}

// Checks the round trip in both directions. Equal levels show that reading loses nothing the
// comparison covers; equal text shows that saving a loaded level again does not change its file.
TEST(EditorLevel, ATemplateReadsBackToTheSameLevelAndTheSameText) {
    const EditorLevel level = EveryPiece();
    const std::string text = EditorLevelCodec::ToTemplate(level);
    EditorLevel back;
    std::string error;
    ASSERT_TRUE(EditorLevelCodec::FromTemplate(text, back, error)) << error;
    EXPECT_EQ(back, level);
    EXPECT_EQ(EditorLevelCodec::ToTemplate(back), text);
}

TEST(EditorLevel, TheTemplateBuildsAPlayableLevelWithoutALogLine) {
    engine::Harness h;
    engine::SceneObject* camera = h.Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    std::string error;
    // Goes through the engine's own template parser rather than the editor's codec: what the
    // editor writes has to be a template the game can load by itself.
    auto parsed = engine::TemplateParser::ParseTemplate(
        nlohmann::json::parse(EditorLevelCodec::ToTemplate(EveryPiece())), "Editor/test", "test.json", error);
    ASSERT_NE(parsed, nullptr) << error;
    engine::SceneObject* root = engine::Templates::Instantiate(*parsed);
    ASSERT_NE(root, nullptr);
    // A few frames run before the log is read, so complaints from the pieces' first updates count
    // as well as those from loading.
    h.Step(3);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(h.log().Lines().empty()) << h.log().Lines().front().text;
    EXPECT_NE(root->GetComponent<LevelContent>(), nullptr);
    EXPECT_NE(root->transform()->Find("Ragdoll/Torso"), nullptr) << "the grab path of a stored fling";
    EXPECT_NE(root->transform()->Find("Floor"), nullptr);
}

// states[i] is the level after i actions, with the new level at 0. Nine actions make ten states,
// which the two loops walk back and forth while comparing whole levels.
TEST(EditHistory, EveryActionUndoesAndRedoesInOrder) {
    EditHistory history(EditorLevel::New("Steps"));
    std::vector<EditorLevel> states = {history.Current()};
    // Changes a copy of the current level and records it, as the history expects. ASSERT_TRUE
    // leaves only this lambda, so after a refused change the test goes on with neither a record
    // nor a state for it.
    auto act = [&](const char* name, auto change) {
        EditorLevel next = history.Current();
        ASSERT_TRUE(change(next)) << name;
        history.Record(next, name);
        states.push_back(history.Current());
    };
    // Filled in by the first two actions and captured by reference, so the later actions can name
    // the pieces they placed.
    int spikes = 0, plate = 0;
    // Keeps the new uid and reports success in one expression: Place returns 0 when it refuses.
    act("place", [&](EditorLevel& l) {
        return (spikes = EditorActions::Place(l, "spikes", {1, -3.4f})) != 0;
    });
    act("place", [&](EditorLevel& l) {
        return (plate = EditorActions::Place(l, "switchplate", {-1, -3.4f})) != 0;
    });
    act("move", [&](EditorLevel& l) { return EditorActions::Move(l, spikes, {1.5f, -3.4f}); });
    act("rotate", [&](EditorLevel& l) { return EditorActions::Rotate(l, spikes, 90); });
    act("scale", [&](EditorLevel& l) { return EditorActions::Scale(l, spikes, {2, 1}); });
    act("link", [&](EditorLevel& l) { return EditorActions::Link(l, plate, spikes); });
    act("theme", [&](EditorLevel& l) { return EditorActions::SetTheme(l, "Night"); });
    act("move stickman", [&](EditorLevel& l) { return EditorActions::Move(l, l.Stickman()->uid, {0, -2}); });
    act("delete", [&](EditorLevel& l) { return EditorActions::Delete(l, spikes); });
    EXPECT_EQ(history.Current().Find(plate)->link, 0) << "deleting a partner unlinks it";

    // Stops at i = 1, which compares with states[0]. The index is unsigned, so a condition of i >=
    // 0 would never end the loop.
    for (size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(history.Current(), states[i - 1]) << "undo to step " << i - 1;
    }
    EXPECT_FALSE(history.Undo());
    for (size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(history.Redo());
        EXPECT_EQ(history.Current(), states[i]) << "redo to step " << i;
    }
    EXPECT_FALSE(history.Redo());

    // One step back from the end leaves just the delete to redo; the spikes are in the level
    // again, linked to the plate.
    history.Undo();
    EXPECT_EQ(history.RedoAction(), "delete");
    EditorLevel other = history.Current();
    EditorActions::Move(other, plate, {0, 0});
    history.Record(other, "move");
    EXPECT_FALSE(history.CanRedo()) << "a new action drops what could have been redone";
    // Records the level that is already current, so the newest action must still be the move.
    history.Record(history.Current(), "nothing");
    EXPECT_EQ(history.UndoAction(), "move") << "an action that changed nothing is not recorded";
}

TEST(EditorActions, ValuesStayInsideTheLevelsLimits) {
    EditorLevel level = EditorLevel::New("Limits");
    // A position outside the level is clamped on each axis, not refused: x = 100 becomes MaxX and
    // y = -100 becomes -MaxY.
    const int crate = EditorActions::Place(level, "crate", {100, -100});
    ASSERT_NE(crate, 0);
    EXPECT_EQ(level.Find(crate)->position, (engine::Vec2{EditorLimits::MaxX, -EditorLimits::MaxY}));
    // NaN compares false with both bounds, so clamping has no answer for it and the move is
    // refused.
    EXPECT_FALSE(EditorActions::Move(level, crate, {std::nanf(""), 0}));
    EXPECT_TRUE(EditorActions::Scale(level, crate, {100, 0.01f}));
    EXPECT_EQ(level.Find(crate)->scale, (engine::Vec2{EditorLimits::MaxScale, EditorLimits::MinScale}));
    EXPECT_FALSE(EditorActions::Scale(level, level.Stickman()->uid, {2, 2})) << "the stickman does not scale";
    EXPECT_FALSE(EditorActions::Link(level, crate, level.Stickman()->uid)) << "a crate takes no partner";
    // Place takes the kinds of the palette, not template paths.
    EXPECT_EQ(EditorActions::Place(level, "Prefabs/Anything", {0, 0}), 0);
    // Rounds to the nearest multiple of the step: 0.13 / 0.25 = 0.52 goes to 1, giving 0.25, and
    // -0.37 / 0.25 = -1.48 goes to -1, giving -0.25. With the grid off, the next check gets its
    // point back unchanged.
    EXPECT_EQ((EditorGrid{true, 0.25f}.Snap({0.13f, -0.37f})), (engine::Vec2{0.25f, -0.25f}));
    EXPECT_EQ((EditorGrid{false, 0.25f}.Snap({0.13f, -0.37f})), (engine::Vec2{0.13f, -0.37f}));
}

// A file from outside is read strictly: each case changes the editor's own output (children: the backdrop,
// the floor, the stickman, the spikes, the drag) and says what it must be refused for.
struct Refusal {
    // One way to spoil a good file. `error` is a fragment the message must contain, so a file
    // refused for a different reason fails the test too.
    const char* what;
    std::function<void(nlohmann::json&)> change;
    const char* error;
};

class EditorImportRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(EditorImportRefuses, AndSaysWhere) {
    EditorLevel level = EditorLevel::New("Import");
    EditorActions::Place(level, "spikes", {1, -3.4f});
    nlohmann::json json = nlohmann::json::parse(EditorLevelCodec::ToTemplate(level));
    // The cases address children by index, so this stops the test if the writer's order changes
    // and index 3 is no longer the spikes.
    ASSERT_EQ(json["children"][3]["template"], "Prefabs/Hazards/Spikes");
    GetParam().change(json);
    // The name marks the caller's level: a refused file must leave it as it was.
    EditorLevel out = EditorLevel::New("untouched");
    std::string error;
    EXPECT_FALSE(EditorLevelCodec::FromTemplate(json.dump(), out, error)) << GetParam().what;
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << GetParam().what << ": " << error;
    EXPECT_EQ(out.name, "untouched");
}

using J = nlohmann::json;
const Refusal refusals[] = {
    {"a template outside the palette", [](J& j) { j["children"][3]["template"] = "Scenes/Game"; }, "palette"},
    {"a path that walks out", [](J& j) { j["children"][3]["template"] = "../../etc/passwd"; }, "palette"},
    {"a component on a piece",
     [](J& j) {
         // The inner braces make an object with the key "type", and J::array wraps it, so the
         // piece gets a list of one component.
         j["children"][3]["components"] = J::array({{{"type", "Rotation"}}});
     },
     "no components"},
    {"a block's sprite from elsewhere",
     [](J& j) { j["children"][1]["components"][1]["sprite"] = "Sprites/UI/Coin"; }, "sprite"},
    {"a block of no known kind", [](J& j) { j["children"][1]["name"] = "Castle"; }, "block of the palette"},
    {"a position far outside", [](J& j) { j["children"][3]["transform"]["position"][0] = 1e300; }, "between"},
    {"a position that is not a pair", [](J& j) { j["children"][3]["transform"]["position"] = J::array({1}); },
     "[x, y]"},
    {"a rotation that is not a number", [](J& j) { j["children"][3]["transform"]["rotation"] = "90"; },
     "number"},
    {"a key the editor does not write", [](J& j) { j["children"][3]["script"] = "x"; }, "no such key"},
    {"children under a piece",
     [](J& j) {
         j["children"][3]["children"] = J::array({{{"name", "x"}}});
     },
     "no children"},
    {"a scale on a piece that does not scale",
     [](J& j) {
         // Child 2 is the stickman, the piece that may not be scaled.
         j["children"][2]["transform"]["scale"] = J::array({2, 2, 1});
     },
     "does not scale"},
    {"a scale of nothing",
     [](J& j) {
         // A file is held to the limits more strictly than a gesture: EditorActions::Scale raises
         // a value that is too small to MinScale, while reading refuses it.
         j["children"][3]["transform"]["scale"] = J::array({0, 1, 1});
     },
     "at least"},
    {"no stickman", [](J& j) { j["children"][2]["template"] = "Prefabs/Crate"; }, "stickman"},
    {"a second stickman", [](J& j) { j["children"][3]["template"] = "Prefabs/Ragdoll"; }, "one stickman"},
    {"an unknown theme", [](J& j) { j["children"][0]["template"] = "Prefabs/Backdrops/Mars"; }, "theme"},
    {"nesting deeper than a level needs",
     [](J& j) {
         J deep = 1;
         // Wraps the number in 40 arrays. J::array is spelled out because plain braces around a
         // single json value may copy it instead of nesting it. The expected message is about
         // depth, not about a bad [x, y] pair.
         for (int i = 0; i < 40; ++i) deep = J::array({deep});
         j["children"][3]["transform"]["position"] = deep;
     },
     "deep"},
};

INSTANTIATE_TEST_SUITE_P(Cases, EditorImportRefuses, testing::ValuesIn(refusals));

TEST(EditorImport, RefusesTooManyPiecesAndTooBigAFile) {
    EditorLevel level = EditorLevel::New("Many");
    // The floor and the stickman count towards the limit, so the last two calls find the level
    // full and add nothing.
    for (int i = 0; i < EditorLimits::MaxPieces; ++i) EditorActions::Place(level, "crate", {0, 0});
    EXPECT_EQ(static_cast<int>(level.pieces.size()), EditorLimits::MaxPieces) << "placing stops at the limit";
    std::string text = EditorLevelCodec::ToTemplate(level), error;
    EditorLevel out;
    // A level exactly at the limit must still read; the refusal starts one piece later.
    EXPECT_TRUE(EditorLevelCodec::FromTemplate(text, out, error)) << error;
    nlohmann::json json = nlohmann::json::parse(text);
    // Child 3 is the first crate, after the backdrop, the floor and the stickman. Its copy takes
    // the file one piece past the limit.
    json["children"].push_back(json["children"][3]);
    text = json.dump();
    EXPECT_FALSE(EditorLevelCodec::FromTemplate(text, out, error));
    EXPECT_NE(error.find("at most"), std::string::npos) << error;
    EXPECT_FALSE(EditorLevelCodec::FromTemplate(std::string(EditorLimits::MaxBytes + 1, ' '), out, error));
}

TEST(LevelShareFile, KeepsTheLevelItsProofAndItsDifficulty) {
    LevelShare share;
    share.level = EveryPiece();
    WinningFling fling;
    fling.grab = "Ragdoll/Torso";
    fling.press = {-1.2f, -2.2f};
    fling.path = {{1, 2}, {2, 1}};
    fling.breakAt = 0.75f;
    share.proof = fling;
    share.difficulty = 0.125f;
    LevelShare back;
    std::string error;
    ASSERT_TRUE(LevelShareFile::Read(LevelShareFile::Write(share), back, error)) << error;
    EXPECT_EQ(back.level, share.level);
    // An ASSERT, because the checks below dereference the proof.
    ASSERT_TRUE(back.proof.has_value());
    EXPECT_EQ(back.proof->grab, "Ragdoll/Torso");
    EXPECT_EQ(back.proof->path.size(), 2u);
    EXPECT_FLOAT_EQ(back.proof->breakAt, 0.75f);
    EXPECT_FLOAT_EQ(back.difficulty, 0.125f);
}

TEST(LevelShareFile, RefusesWhatNoEditorWrites) {
    LevelShare share;
    share.level = EditorLevel::New("Shared");
    // The share has no proof, so each case about one puts a valid proof in first and then spoils a
    // single field of it.
    const J good = J::parse(LevelShareFile::Write(share));
    // These braces become json arrays because the inner lists start with numbers; a list made up
    // of pairs that start with a string would become an object.
    const J proof = {{"grab", "Ragdoll/Torso"}, {"press", {0, 0}}, {"path", {{1, 1}}}};
    const std::pair<const char*, std::function<void(J&)>> cases[] = {
        {"another format", [](J& j) { j["format"] = "zip"; }},
        {"a later version", [](J& j) { j["version"] = 2; }},
        {"no level", [](J& j) { j.erase("level"); }},
        {"a level that does not read", [](J& j) { j["level"]["children"] = J::array(); }},
        {"a grab that walks up", [&](J& j) { (j["proof"] = proof)["grab"] = "../Ragdoll"; }},
        {"a proof of 17 points",
         [&](J& j) {
             (j["proof"] = proof)["path"] = J::array();
             for (int i = 0; i < 17; ++i) j["proof"]["path"].push_back({1, 1});
         }},
        {"a press outside the level",
         [&](J& j) {
             (j["proof"] = proof)["press"] = {1e9, 0};
         }},
        {"a negative time", [&](J& j) { (j["proof"] = proof)["settle"] = -1; }},
        {"a difficulty above one", [](J& j) { j["difficulty"] = 7; }},
    };
    // Each case starts from its own copy of the good file, so the changes do not add up. A refusal
    // must also come with a message.
    for (const auto& [what, change] : cases) {
        J file = good;
        change(file);
        LevelShare out;
        std::string error;
        EXPECT_FALSE(LevelShareFile::Read(file.dump(), out, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
    LevelShare out;
    std::string error;
    // The counterpart to the cases above: the same proof, left whole, is accepted, so those files
    // were refused for the one field each of them changed.
    J withProof = good;
    withProof["proof"] = proof;
    EXPECT_TRUE(LevelShareFile::Read(withProof.dump(), out, error)) << error;
}

}  // namespace
}  // namespace game
