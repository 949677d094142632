// The headless demo's script plays the stored fling at the screen pixels where its points fall.
#include "game/DemoScript.h"

#include <gtest/gtest.h>

#include "engine/script/Script.h"

namespace game {
namespace {

using Kind = engine::ScriptCommand::Kind;

const DemoScript::Screen kPortrait{{1080, 1920}, 5};

TEST(DemoScript, WorldPointsLandWhereTheLevelCameraShowsThem) {
    engine::Vec2 centre = DemoScript::ToScreen({0, 0}, kPortrait);
    EXPECT_FLOAT_EQ(centre.x, 540);
    EXPECT_FLOAT_EQ(centre.y, 960);
    engine::Vec2 topRight = DemoScript::ToScreen({2.8125f, 5}, kPortrait);
    EXPECT_FLOAT_EQ(topRight.x, 1080);
    EXPECT_FLOAT_EQ(topRight.y, 1920);
    // A taller screen shows more of the level: the same point sits nearer the middle.
    engine::Vec2 tall = DemoScript::ToScreen({0, 5}, {{1080, 2340}, 5 * 1.21875f});
    EXPECT_LT(tall.y, 2340);
    // Above the banner's place: the level's bottom edge sits on top of it.
    const DemoScript::Screen aboveBanner{{1080, 1920}, 5, 169};
    EXPECT_FLOAT_EQ(DemoScript::ToScreen({0, -5}, aboveBanner).y, 169);
    EXPECT_FLOAT_EQ(DemoScript::ToScreen({0, 5}, aboveBanner).y, 1920);
}

// The checker's timeline, frame for frame: one second of settling (60 frames) and the press in the next
// frame, 30 frames of moves for half a second, 12 frames of hold, the release in the frame after.
TEST(DemoScript, PressesDragsAndLetsGoOnTheFlingsTimeline) {
    WinningFling f;
    f.press = {-1, -2};
    f.path = {{1, -1}};
    f.settle = 1;
    f.seconds = 0.5f;
    f.hold = 0.2f;
    f.breakAt = 1.5f;
    const double frame = 1.0 / 60, start = 0.25, press = start + 61 * frame;
    std::string error;
    auto script = engine::Script::Parse(DemoScript::Build(&f, kPortrait, start, "out/demo"), error);
    ASSERT_TRUE(script) << error;

    const engine::ScriptCommand* down = nullptr;
    const engine::ScriptCommand* lastMove = nullptr;
    const engine::ScriptCommand* up = nullptr;
    std::vector<std::string> shots;
    for (const engine::ScriptCommand& c : script->commands) {
        if (c.kind == Kind::Down) down = &c;
        if (c.kind == Kind::Move) lastMove = &c;
        if (c.kind == Kind::Up) up = &c;
        if (c.kind == Kind::Screenshot) shots.push_back(c.text);
    }
    ASSERT_TRUE(down && lastMove && up);
    EXPECT_NEAR(down->at, press, 3e-3);
    EXPECT_LE(down->at, press) << "never a frame late";
    EXPECT_NEAR(down->from.x, DemoScript::ToScreen(f.press, kPortrait).x, 0.1);
    EXPECT_NEAR(down->from.y, DemoScript::ToScreen(f.press, kPortrait).y, 0.1);
    EXPECT_NEAR(lastMove->at, press + 30 * frame, 3e-3);
    EXPECT_NEAR(lastMove->from.x, DemoScript::ToScreen(f.path.back(), kPortrait).x, 0.1);
    EXPECT_NEAR(up->at, press + 43 * frame, 3e-3);
    EXPECT_EQ(shots,
              (std::vector<std::string>{"out/demo/start.png", "out/demo/fling.png", "out/demo/break.png",
                                        "out/demo/after.png", "out/demo/win.png"}));
    EXPECT_EQ(script->commands.back().kind, Kind::Quit);
}

TEST(DemoScript, WithoutAFlingItOnlyShowsTheStart) {
    std::string error;
    auto script = engine::Script::Parse(DemoScript::Build(nullptr, kPortrait, 0, "out/demo"), error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands.size(), 2u);
    EXPECT_EQ(script->commands[0].text, "out/demo/start.png");
}

}  // namespace
}  // namespace game
