/*
 * Checks how skeleton files are read: what is reported when one is broken or missing, and how the
 * curves between keys behave. The broken files are written as small JSON texts and loaded through
 * a component, so the tests cover both the error line and a component left without data. The curve
 * tests first call KeyCurve directly and then play a stepped animation from a file.
 */
#include <gtest/gtest.h>

#include <string>

#include "SkeletonFixture.h"
#include "engine/anim/AnimationCurve.h"

using namespace engine;
using namespace engine::test;

namespace {

// Each text has one thing wrong, and the expected part is either the path to that place in the
// JSON or the rule it breaks. The misspelt "lenght" is deliberate: an unknown key is an error, not
// something to skip.
TEST(SkeletonData, BrokenFilesAreReportedWithTheFileAndWhatWasExpected) {
    struct Case {
        const char* what;
        const char* json;
        const char* expected;  // part of the error line
    };
    const Case cases[] = {
        {"not JSON", R"({"bones": [)", "valid JSON"},
        {"no bones", R"({"slots": []})", "a list of bones"},
        {"unknown key", R"({"bones": [{"name": "root", "lenght": 2}]})", "/bones/0/lenght"},
        {"wrong type", R"({"bones": [{"name": "root", "rotation": "left"}]})",
         "/bones/0/rotation: expected a number"},
        {"parent listed later", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "listed earlier"},
        {"slot on no bone", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "x"}]})",
         "/slots/0/bone"},
        {"unknown shape",
         R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}],
             "skins": {"default": {"attachments": {"s": {"a": {"shape": "star"}}}}}})",
         "one of Box, RoundedBox"},
        {"polygon of two points",
         R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}],
             "skins": {"default": {"attachments": {"s": {"a": {"shape": "Polygon", "points": [[0, 0], [1, 0]]}}}}}})",
         "at least 3 points"},
        {"keys out of order",
         R"({"bones": [{"name": "r"}], "animations": {"a": {"bones": {"r": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "/animations/a/bones/r/rotate/1/time"},
        {"bad curve",
         R"({"bones": [{"name": "r"}], "animations": {"a": {"bones": {"r": {"rotate": [{"time": 0, "curve": "bouncy"}]}}}}})",
         "\"stepped\""},
        {"attachment key names nothing",
         R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}],
             "animations": {"a": {"slots": {"s": {"attachment": [{"time": 0, "name": "ghost"}]}}}}})",
         "not \"ghost\""},
        {"setup attachment names nothing",
         R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "attachment": "x"}]})",
         "/slots/0/attachment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New files and a new harness for each case, so a line logged for one cannot satisfy the
        // checks of the next.
        SkeletonFiles files;
        files.Write("Broken", c.json);
        Harness h;
        auto* anim = AddSkeleton(h, "Broken");
        EXPECT_FALSE(anim->IsReady());
        EXPECT_TRUE(h.log().Contains("Broken.json")) << "no line names the file";
        EXPECT_TRUE(h.log().Contains(c.expected)) << (h.log().Lines().empty() ? "" : h.log().Lines()[0].text);
        // A component without data answers with null or false and draws nothing, and stepping it
        // must do no harm.
        EXPECT_EQ(anim->SetAnimation(0, "idle", true), nullptr);
        EXPECT_FALSE(anim->SetSkin("default"));
        h.Step(3);
        EXPECT_TRUE(anim->WorldDrawItems().empty());
    }
}

TEST(SkeletonData, AMissingFileIsReportedOnceAndPathsOutsideTheAssetsAreRefused) {
    SkeletonFiles files;
    Harness h;
    EXPECT_EQ(Resources::Load<const SkeletonData>("Skeletons/Nowhere"), nullptr);
    // The second load fails as well but adds no second line.
    EXPECT_EQ(Resources::Load<const SkeletonData>("Skeletons/Nowhere"), nullptr);
    EXPECT_EQ(h.log().Count("Skeletons/Nowhere.json"), 1);
    // One path climbs out with "..", the other is absolute. Both must be refused with a line that
    // quotes the path.
    for (const char* path : {"../outside", "/etc/passwd"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::Load<const SkeletonData>(path), nullptr);
        EXPECT_TRUE(h.log().Contains(std::string("not \"") + path + "\""));
    }
}

TEST(SkeletonData, BezierCurveEasesAndSteppedHolds) {
    // The two control points mirror each other, so the curve passes through the middle at 0.5. It
    // lags behind a straight line before that and runs ahead after it.
    KeyCurve ease{KeyCurve::Kind::Bezier, 0.42f, 0, 0.58f, 1};
    EXPECT_NEAR(ease.Apply(0.5f), 0.5f, 1e-3);
    EXPECT_LT(ease.Apply(0.2f), 0.2f);
    EXPECT_GT(ease.Apply(0.8f), 0.8f);
    EXPECT_FLOAT_EQ(ease.Apply(1), 1);
    KeyCurve stepped{KeyCurve::Kind::Stepped};
    // A stepped curve stays at 0 right up to the end of the interval and jumps to 1 there.
    EXPECT_EQ(stepped.Apply(0.99f), 0);
    EXPECT_EQ(stepped.Apply(1), 1);
}

TEST(SkeletonData, SteppedKeysHoldTheirValueUntilTheNextKey) {
    SkeletonFiles files;
    files.Write("Steps", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
        "animations": {"tick": {"bones": {"arm": {"rotate": [
            {"time": 0, "value": 0, "curve": "stepped"}, {"time": 1, "value": 90}]}}}}})");
    Harness h(0.125f);
    auto* anim = AddSkeleton(h, "Steps");
    anim->SetAnimation(0, "tick", false);
    // Seven of the eight frames before the second key. Without the stepped curve the arm would
    // already stand at 0.875 * 90 = 78.75 degrees. The next frame lands exactly on the key at 1 s
    // and takes its value.
    h.Advance(0.875f);
    EXPECT_NEAR(ArmRotation(*anim), 0, 1e-4);
    h.Step();
    EXPECT_NEAR(ArmRotation(*anim), 90, 1e-4);
}

}  // namespace
