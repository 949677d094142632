// The joystick's aim: the weapon arm's rest angle points the arm along the stick (a hanging bone is 0).
#include <gtest/gtest.h>

#include "game/GameSpecial/MoveByJoyStick.h"

namespace game::test {
namespace {

struct AimRow {
    const char* name;
    float x, y, degrees;
};

class JoystickAim : public testing::TestWithParam<AimRow> {};

TEST_P(JoystickAim, PointsTheArmAlongTheStick) {
    const AimRow& row = GetParam();
    EXPECT_NEAR(MoveByJoyStick::AimAngle(row.x, row.y), row.degrees, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Table, JoystickAim,
                         testing::Values(AimRow{"Down", 0, -1, 0}, AimRow{"Right", 1, 0, 90},
                                         AimRow{"Up", 0, 1, 180}, AimRow{"Left", -1, 0, -90},
                                         AimRow{"UpRight", 0.7071f, 0.7071f, 135}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
