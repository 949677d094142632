// The fight as the player sees it on a 1080 x 1920 screen: hit numbers readable however far the camera
// zooms out, and a camera that keeps both fighters in view, clear of the joystick and the boosters, and
// zooms without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "game/Camera/CameraScale.h"
#include "game/GameSpecial/EnemyFollow.h"
#include "game/GameSpecial/ShowHitDame.h"
#include "game/UI/Popup/FightScreensFixture.h"

namespace game::test {
namespace {

class FightCameraTest : public FightScreensTest {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        StartBonus();
        Advance(CountdownTime);
    }
    engine::Camera* Camera() { return engine::Camera::main(); }
    // Holds both ragdolls where they are, out of gravity's and each other's reach (kinematic bodies do not
    // touch), so that only the camera moves.
    void Hold() {
        if (Fight()->AI) Fight()->AI->isOpenUi = true;  // the bot's steering stands still too
        for (auto& fighter : Fight()->sticMans)
            for (auto& body : fighter->rigidbodies2D) {
                body->SetBodyType(engine::BodyType::Kinematic);
                body->SetVelocity({0, 0});
                body->SetAngularVelocity(0);
            }
    }
    // Moves the bot's whole ragdoll by `by` (its bodies follow their moved objects in the next step).
    void MoveBot(engine::Vec2 by) {
        engine::Transform* t = Bot()->transform();
        const engine::Vec3 p = t->position();
        t->SetPosition({p.x + by.x, p.y + by.y, p.z});
    }
    // Moves the bot's whole ragdoll by `by`, holds it there and lets the camera settle.
    void PlaceBotAway(engine::Vec2 by) {
        ASSERT_NE(Bot(), nullptr);
        Hold();
        MoveBot(by);
        Advance(4);
    }
    engine::Rect ScreenRectOf(const std::string& path) {
        return Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
    }
    static bool Inside(engine::Rect r, engine::Vec2 p) { return r.Contains(p); }
};

struct Spread {
    const char* name;
    engine::Vec2 by;
};

class FightCameraSpread : public FightCameraTest, public testing::WithParamInterface<Spread> {};

TEST_P(FightCameraSpread, HitNumbersStandAtLeastThirtySixPixelsTall) {
    PlaceBotAway(GetParam().by);
    ASSERT_NE(Bot(), nullptr);
    std::vector<engine::SceneObject*> before;
    for (engine::Transform* t : h().scene().Roots()) before.push_back(t->gameObject());
    Bot()->DealDmg(1);
    Advance(0.35f);  // the number has popped up to its full size
    ShowHitDame* number = nullptr;
    for (engine::Transform* t : h().scene().Roots())
        if (std::find(before.begin(), before.end(), t->gameObject()) == before.end())
            if (auto* n = t->gameObject()->GetComponent<ShowHitDame>()) number = n;
    ASSERT_NE(number, nullptr);
    engine::Camera* camera = Camera();
    const float pixelsPerUnit = camera->pixelRect().height / (2 * camera->orthographicSize);
    const float em = number->txtShow->size * number->transform()->lossyScale().y * pixelsPerUnit;
    // The fight font's digits stand 0.76 of its em (measured on a screenshot: 49 px of a 64 px em).
    EXPECT_GE(em * 0.76f, 36) << "em " << em << " px at camera size " << camera->orthographicSize;
}

TEST_P(FightCameraSpread, KeepsBothFightersInViewAndClearOfTheControls) {
    PlaceBotAway(GetParam().by);
    engine::Camera* camera = Camera();
    const engine::Rect view = camera->pixelRect();
    const engine::Rect controls[] = {
        ScreenRectOf("GameSpecial/Joystick"), ScreenRectOf("GameSpecial/BtnHeal"),
        ScreenRectOf("GameSpecial/BtnWeapon"), ScreenRectOf("GameSpecial/BtnDamage")};
    ASSERT_EQ(Fight()->sticMans.size(), 2u) << "both fighters stand";
    for (auto& fighter : Fight()->sticMans) {
        const engine::Vec3 follow = fighter->CameraFollow->position();
        // The body from its feet to its health bar.
        for (float up : {-CameraScale::LegsBelowFollow, 0.f, fighter->healthBarOffset.y}) {
            const engine::Vec3 s = camera->WorldToScreenPoint({follow.x, follow.y + up, 0});
            EXPECT_TRUE(Inside(view, {s.x, s.y})) << fighter->name() << " at " << s.x << "," << s.y;
            for (const engine::Rect& r : controls)
                EXPECT_FALSE(Inside(r, {s.x, s.y}))
                    << fighter->name() << " under a control at " << s.x << "," << s.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Spreads, FightCameraSpread,
                         testing::Values(Spread{"Close", {0, 0}}, Spread{"FarAcross", {24, 0}},
                                         Spread{"FarUp", {2, 14}}, Spread{"FarDown", {-3, -14}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightCameraTest, ZoomsOutEasedAndSteadyAsTheFightersPart) {
    engine::Camera* camera = Camera();
    ASSERT_NE(Bot(), nullptr);
    Hold();
    MoveBot({Player()->CameraFollow->position().x + 4 - Bot()->CameraFollow->position().x, 0});
    Advance(3);
    const float start = camera->orthographicSize;
    // The bot walks away at 12 units a second for two seconds, then stands.
    std::vector<float> sizes;
    for (int frame = 0; frame < 240; ++frame) {
        if (frame < 120) MoveBot({0.2f, 0});
        Step();
        sizes.push_back(camera->orthographicSize);
    }
    ASSERT_GT(sizes.back(), start * 1.5f) << "it zooms out for the spread";
    float previous = start;
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_GE(sizes[i], previous - 1e-3f) << "steadily out, never back in, frame " << i;
        EXPECT_LE(sizes[i] - previous, 0.04f * previous) << "no jump, frame " << i;
        previous = sizes[i];
    }
    EXPECT_NEAR(sizes[sizes.size() - 30], sizes.back(), 0.02f * sizes.back()) << "settled";
}

}  // namespace
}  // namespace game::test
