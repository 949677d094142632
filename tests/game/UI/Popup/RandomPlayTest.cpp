// A player who presses whatever is on screen, flings the stickman anywhere and taps at random, for minutes
// of game time, through every screen those touches reach (advertisements and fights included): the game
// never logs an error, coins go only to the fight boosters and the room's furniture, and the progress stays
// in range.
#include <iterator>
#include <map>
#include <random>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Room/RoomCellView.h"
#include "game/UI/Room/RoomPopup.h"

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
    // The centre of a button a player could press now (one not covered by another screen), if there is one.
    // Sibling buttons (a grid of catalogue entries, a row of list cells) count as one choice together, so
    // a screen with many entries does not hold the player longer than one with a few buttons.
    bool SomeButton(engine::Vec2& at) {
        std::map<const engine::Transform*, std::vector<engine::Vec2>> groups;
        for (engine::Button* button : h().scene().FindObjectsOfType<engine::Button>())
            if (button->isActiveAndEnabled() && button->IsInteractable())
                if (auto* rect = engine::RectTransform::Of(*button->gameObject())) {
                    const engine::Vec2 centre = rect->ScreenRect().Center();
                    if (OnTop(*button->gameObject(), centre))
                        groups[button->transform()->parent()].push_back(centre);
                }
        if (groups.empty()) return false;
        auto group = std::next(groups.begin(), static_cast<long>(random() % groups.size()));
        at = group->second[random() % group->second.size()];
        return true;
    }
    bool OnTop(const engine::SceneObject& button, engine::Vec2 screen) {
        for (engine::SceneObject* hit = engine::UiRaycaster::TopHit(h().scene(), screen); hit;
             hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr)
            if (hit == &button) return true;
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
    int fights = 0;
    engine::Ref<LevelBonus> fight;
    int botsBeaten = 0;
    int ownedItems = static_cast<int>(SectionSettings::GetListRoomUnlocks().size());
    int roomVisits = 0;
    engine::Ref<Room> visited;
    // The services' stand-ins start and answer on threads of their own, at frames that differ from run to
    // run on a loaded machine, so a player's path through the screens differs too: every player plays long
    // enough that an unlucky path still gets somewhere.
    for (float played = 0; played < 450;) {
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
        // Only fight boosters and room furniture (200 for each item newly owned at most) spend coins, and
        // never into debt.
        const int coins = SectionSettings::NumberOfCoin();
        const int owned = static_cast<int>(SectionSettings::GetListRoomUnlocks().size());
        EXPECT_GE(coins, 0);
        if (coins < lowestCoins - RoomCellView::Price * (owned - ownedItems)) {
            EXPECT_NE(controller->CurrentLevelBonus, nullptr) << "coins went away outside a fight or a room";
        }
        lowestCoins = coins;
        ownedItems = owned;
        // A fight counts once, and every bot it sends counts too; so does every room shown.
        if (controller->CurrentLevelBonus && controller->CurrentLevelBonus != fight) {
            fight = controller->CurrentLevelBonus;
            ++fights;
            botsBeaten = 0;
        }
        if (fight && fight->spawnedBots - 1 > botsBeaten) {
            fights += fight->spawnedBots - 1 - botsBeaten;
            botsBeaten = fight->spawnedBots - 1;
        }
        if (Room* room = ui->roomPopup ? ui->roomPopup->currentRoom.get() : nullptr;
            room && room != visited) {
            visited = room;
            ++roomVisits;
        }
    }
    EXPECT_GT(log().Count("Load Level") + fights + roomVisits, 2)
        << "the play went through several levels, fights, bots or rooms";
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
