/*
 * Checks the script language from text to pointer input. Script::Parse turns lines into commands
 * sorted by time, or returns nothing and sets an error with the line number. ScriptPlayer then
 * takes the current time before each frame and feeds the commands that are due into the
 * InputSystem.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/testing/Harness.h"

using namespace engine;

TEST(Script, ParsesEveryVerbAndSortsByTime) {
    std::string error;
    auto script = Script::Parse(
        "# a comment\n"
        "at 1.5 drag 10 20 30 40 0.5\n"
        "at 0 down 1 2\n"
        "at 0.1 move 3 4\n"
        "at 0.2 up\n"
        "at 2 tap 5 6\n"
        "at 2.5 button Canvas/Home/BtnPlay\n"
        "at 3 screenshot out/a b.png\n"
        "at 3 log hello there\n"
        "at 4 quit\n"
        "at 4.5 wheel 540 900 -2\n",
        error);
    ASSERT_TRUE(script) << error;
    // Eleven lines give ten commands, as the comment yields none. The drag at 1.5 s is written
    // first but lands at index 3, behind 0, 0.1 and 0.2 s. The two commands at 3 s keep their
    // order in the text.
    ASSERT_EQ(script->commands.size(), 10u);
    EXPECT_EQ(script->commands[0].kind, ScriptCommand::Kind::Down);
    EXPECT_EQ(script->commands[3].kind, ScriptCommand::Kind::Drag);
    EXPECT_EQ(script->commands[3].to, (Vec2{30, 40}));
    EXPECT_EQ(script->commands[5].text, "Canvas/Home/BtnPlay");
    EXPECT_EQ(script->commands[6].text, "out/a b.png");
    EXPECT_EQ(script->commands[7].text, "hello there");
    EXPECT_EQ(script->commands[9].kind, ScriptCommand::Kind::Wheel);
    EXPECT_EQ(script->commands[9].from, (Vec2{540, 900}));
    EXPECT_FLOAT_EQ(script->commands[9].notches, -2);
}

// Covers bad, missing and negative times, an unknown verb, and arguments that are too few or too
// many.
TEST(Script, BadLinesAreRejectedWithTheirNumber) {
    const char* bad[] = {"at x down 1 2", "down 1 2",    "at 1 jump", "at 1 down 1",   "at 1 drag 1 2 3 4",
                         "at 1 up now",   "at 1 button", "at -1 up",  "at 1 wheel 1 2"};
    for (const char* line : bad) {
        std::string error;
        auto script = Script::Parse(std::string("at 0 up\n") + line + "\n", error);
        EXPECT_FALSE(script) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(Script, PlayerTurnsDragsIntoPointerMovesOverTime) {
    Harness h;
    std::string error;
    auto script = Script::Parse("at 0 drag 0 0 100 0 0.5\nat 1 quit\n", error);
    bool quit = false;
    // The script holds just a drag and a quit, so the other two callbacks can stay null.
    ScriptPlayer player(*script, {nullptr, nullptr, [&] { quit = true; }});
    double now = 0;
    // Lies outside the accepted 45 to 55, so the test fails if no frame comes near 0.25 s.
    float xAtQuarter = -1;
    // The time limit ends the loop even if quit never arrives.
    while (!quit && now < 2) {
        player.Advance(now, h.scene().System<InputSystem>());
        h.Step();
        now += h.frameTime();
        // Half a frame either way picks the frame nearest 0.25 s, halfway through the 0.5 s drag,
        // where x should be about 50 of 100.
        if (std::abs(now - 0.25) < h.frameTime() / 2) xAtQuarter = Input::PointerPosition().x;
    }
    EXPECT_TRUE(quit);
    EXPECT_NEAR(xAtQuarter, 50, 5);
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(player.finished());
}
