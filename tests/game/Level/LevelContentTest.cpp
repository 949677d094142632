// The root of a puzzle level: its win timeline, its walls and the muting of its sounds.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/GameController/GameSceneFixture.h"

namespace game::test {
namespace {

using LevelContentTest = GameSceneTest;

// Each deadline is bracketed by a check just before and just after it. Counted from the win, the
// checks fall at 0.45 and 0.55 s, 2.45 and 2.55 s, then 2.95 and 3.05 s for the popup, which
// follows the end of the level by about half a second.
TEST_F(LevelContentTest, WinShowsItsObjectsAtHalfASecondAndEndsTheLevelAtTwoAndAHalf) {
    WriteLevel(4);
    Boot();
    controller->LoadLevel(4);
    h.Step();
    // Messages from booting and loading are dropped, so the counts below cover the win alone.
    h.log().Clear();
    const std::string root = "Levels/lv4/";

    // Two body parts breaking in the same frame.
    Level()->Win();
    Level()->Win();
    EXPECT_TRUE(Level()->IsWin());
    EXPECT_EQ(h.log().Count("Win!"), 1);

    h.Advance(0.45f);
    EXPECT_FALSE(Active(root + "Show"));
    EXPECT_TRUE(Active(root + "Hide"));
    h.Advance(0.1f);
    EXPECT_TRUE(Active(root + "Show"));
    EXPECT_FALSE(Active(root + "Hide"));

    h.Advance(1.9f);
    EXPECT_EQ(ui->currentState, UIController::State::Play);
    EXPECT_TRUE(Active(root + "Drag"));
    h.Advance(0.1f);
    EXPECT_EQ(ui->currentState, UIController::State::None) << "DoWin ran";
    EXPECT_FALSE(Active(root + "Drag"));

    h.Advance(0.4f);
    EXPECT_FALSE(Active("Canvas/WinPopup"));
    h.Advance(0.1f);
    EXPECT_TRUE(Active("Canvas/WinPopup"));
    // Three more seconds give a second win sequence, had the second Win() started one, time to
    // show its own ad.
    h.Advance(3);
    EXPECT_EQ(h.log().Count("Show Interstitial Ad"), 1) << "the win sequence ran once";
}

// The replay comes 1 s into the win timeline, with 1.5 s still to run. The 3 s wait afterwards
// outlasts that remainder and the popup's delay, so a timeline that survived the replay would show
// up here.
TEST_F(LevelContentTest, ALevelReplayedBeforeItsEndNeverOpensTheWinScreen) {
    WriteLevel(4);
    Boot();
    controller->LoadLevel(4);
    h.Step();
    Level()->Win();
    h.Advance(1);

    controller->RePlayOnLose();
    h.Advance(3);

    // Level() is asked again after the replay, so this reads the level that is current now.
    EXPECT_FALSE(Level()->IsWin());
    EXPECT_EQ(ui->currentState, UIController::State::Play);
    EXPECT_FALSE(Active("Canvas/WinPopup"));
    EXPECT_FALSE(h.log().Contains("Show Interstitial Ad"));
}

struct WallRow {
    const char* name;
    int width, height;
};

class Walls : public GameSceneTest, public testing::WithParamInterface<WallRow> {};

TEST_P(Walls, SitOnTheMidpointsOfTheScreenEdges) {
    // The size is set before the boot and the load, so the walls are laid out for this screen.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    WriteLevel(1);
    Boot();
    controller->LoadLevel(1);
    h.Step();

    LevelContent* level = Level();
    ASSERT_TRUE(level->leftWall);
    EXPECT_EQ(level->leftWall->name(), "Left");
    EXPECT_EQ(level->downWall->name(), "Down");
    // The camera shows 5 units above and below its centre, and as far to each side as the screen is wide.
    const float halfWidth =
        5.f * static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height);
    auto at = [](const engine::Ref<engine::SceneObject>& wall) {
        return engine::Vec2(wall->transform()->position());
    };
    // Half the width is 5 * 1080 / 1920 = 2.8125 units on the first screen and 5 * 1080 / 2340,
    // about 2.308, on the taller one; the upper and lower walls stay at 5 and -5 on both.
    EXPECT_NEAR(at(level->leftWall).x, -halfWidth, 1e-4);
    EXPECT_NEAR(at(level->leftWall).y, 0, 1e-4);
    EXPECT_NEAR(at(level->rightWall).x, halfWidth, 1e-4);
    EXPECT_NEAR(at(level->rightWall).y, 0, 1e-4);
    EXPECT_NEAR(at(level->upWall).x, 0, 1e-4);
    EXPECT_NEAR(at(level->upWall).y, 5, 1e-4);
    EXPECT_NEAR(at(level->downWall).x, 0, 1e-4);
    EXPECT_NEAR(at(level->downWall).y, -5, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, Walls,
                         testing::Values(WallRow{"NineBySixteen", 1080, 1920},
                                         WallRow{"NineByNineteenAndAHalf", 1080, 2340}),
                         [](const auto& info) { return std::string(info.param.name); });

class LevelSounds : public GameSceneTest, public testing::WithParamInterface<bool> {};

TEST_P(LevelSounds, AreMutedExactlyWhileSoundIsOffInactiveOnesToo) {
    const bool soundOn = GetParam();
    // The setting is stored before the boot, so it is already there when the level loads.
    store.SetInt("SoundKey", soundOn ? 1 : 0);
    WriteLevel(1, R"(, {"name": "Saw", "components": [{"type": "AudioSource"}]},
                      {"name": "Later", "active": false, "components": [{"type": "AudioSource"}]})");
    Boot();
    controller->LoadLevel(1);
    // No frame runs between the load and this check, so the muting has to be finished when
    // LoadLevel returns, on the inactive object as well.
    for (const char* name : {"Levels/lv1/Saw", "Levels/lv1/Later"})
        EXPECT_EQ(Find(name)->GetComponent<engine::AudioSource>()->mute(), !soundOn) << name;
}

INSTANTIATE_TEST_SUITE_P(Switch, LevelSounds, testing::Bool(),
                         [](const auto& info) { return info.param ? "SoundOn" : "SoundOff"; });

}  // namespace
}  // namespace game::test
