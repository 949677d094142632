// A player who presses whatever is on screen, flings the stickman anywhere and taps at random, for minutes
// of game time, through every screen those touches reach (advertisements included): the game never logs
// an error, the coins it paid never go away, and the progress stays in range.
#include <random>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {
namespace {

// Networks that fill only sometimes, fail to show, get closed early and report on threads of their own.
engine::sdk::Sandbox RoughSandbox() {
    engine::sdk::Sandbox s = QuickSandbox();
    for (auto& [key, n] : s.networks) {
        n.fillRate = 0.6;
        n.loadSecondsMax = 3;
        n.showFailureRate = 0.2;
        n.skipRate = 0.3;
        n.threadedNotifications = true;
    }
    return s;
}

struct Player {
    unsigned seed;
    bool roughNetworks;
};

class RandomPlay : public GameScreensTest, public testing::WithParamInterface<Player> {
  protected:
    // The centre of a button a player could press now, if there is one: one that is not covered there.
    bool SomeButton(engine::Vec2& at) {
        std::vector<engine::Vec2> centres;
        for (engine::Button* button : h().scene().FindObjectsOfType<engine::Button>())
            if (button->isActiveAndEnabled() && button->IsInteractable())
                if (auto* rect = engine::RectTransform::Of(*button->gameObject())) {
                    const engine::Vec2 centre = rect->ScreenRect().Center();
                    if (Reaches(engine::UiRaycaster::TopHit(h().scene(), centre), button->gameObject()))
                        centres.push_back(centre);
                }
        if (centres.empty()) return false;
        at = centres[random() % centres.size()];
        return true;
    }
    static bool Reaches(engine::SceneObject* hit, engine::SceneObject* button) {
        for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == button) return true;
        return false;
    }
    // Where the stickman's torso is on screen, when a level is up.
    bool Torso(engine::Vec2& at) {
        engine::Camera* camera = engine::Camera::main();
        engine::Transform* torso = Level() ? Level()->transform()->Find("Ragdoll/Torso") : nullptr;
        if (!camera || !torso) return false;
        engine::Vec3 s = camera->WorldToScreenPoint(torso->position());
        at = {s.x, s.y};
        return true;
    }

    std::mt19937 random{GetParam().seed};
};

TEST_P(RandomPlay, KeepsTheGameSoundWhateverIsTouched) {
    std::uniform_real_distribution<float> x(0, 1080), y(0, 1920), pause(0.2f, 2.5f), stroke(0.1f, 0.8f);
    if (GetParam().roughNetworks) sandbox = RoughSandbox();
    Start();
    int lowestCoins = 0;
    for (float played = 0; played < 300;) {
        engine::Vec2 at{x(random), y(random)};
        const unsigned kind = random() % 10;
        if (kind < 5 && SomeButton(at)) {
            h().Tap(at);
        } else if (kind < 8 && Torso(at)) {
            const float seconds = stroke(random);
            h().Drag(at, {x(random), y(random)}, seconds);
            played += seconds;
        } else {
            h().Tap(at);
        }
        const float wait = pause(random);
        Advance(wait);
        played += wait;
        // Coins only grow here: nothing on these screens spends them yet.
        EXPECT_GE(SectionSettings::NumberOfCoin(), lowestCoins);
        lowestCoins = SectionSettings::NumberOfCoin();
    }
    EXPECT_GT(log().Count("Load Level"), 2) << "the play went through several levels";
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    const int last = store().GetInt("LastLevelKey", 1);
    EXPECT_GE(last, 1);
    EXPECT_LE(last, SectionSettings::TotalLevel());
    EXPECT_GE(store().GetInt("CurrentLevelKey", 1), 1);
    EXPECT_LE(store().GetInt("CurrentLevelKey", 1), last);
}

INSTANTIATE_TEST_SUITE_P(Players, RandomPlay,
                         testing::Values(Player{1, false}, Player{2, false}, Player{3, false},
                                         Player{4, false}, Player{5, true}, Player{6, true}, Player{7, true},
                                         Player{8, true}),
                         [](const auto& info) {
                             return "Seed" + std::to_string(info.param.seed) +
                                    (info.param.roughNetworks ? "RoughNetworks" : "");
                         });

}  // namespace
}  // namespace game::test
