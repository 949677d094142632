// Level 27's cars after a replay from the win screen: the replayed level is built in the frame the won
// one is destroyed, and its own pool must take over and launch.
#include <cmath>

#include "game/Trap/MoveTrap/PoolingTrapOto.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {
namespace {

using CarPoolReplayTest = GameScreensTest;

int CarsOut(const PoolingTrapOto& pool) {
    int out = 0;
    for (const auto& car : pool.pools) out += car && car->activeSelf() ? 1 : 0;
    return out;
}

TEST_F(CarPoolReplayTest, ReplayingLevel27FromTheWinScreenKeepsItsCarsComing) {
    Start([] {
        SectionSettings::SetLastLevel(27);
        SectionSettings::SetCurrentLevel(27);
    });
    ASSERT_EQ(controller->currentLevelID, 27);
    ASSERT_NE(PoolingTrapOto::instance.get(), nullptr);
    WinLevel();
    engine::Ref<LevelContent> won = Level();

    Press("WinPopup/BtnReplay");
    Advance(FadeTime);
    ASSERT_FALSE(won) << "the won level is gone";
    ASSERT_NE(Level(), nullptr);

    PoolingTrapOto* pool = PoolingTrapOto::instance.get();
    ASSERT_NE(pool, nullptr) << "the replayed level's pool is the instance";
    EXPECT_TRUE(pool->gameObject()->transform()->IsChildOf(Level()->transform()));
    ASSERT_EQ(CarsOut(*pool), 1) << "its car comes at once";
    engine::SceneObject* car = pool->pools[0].get();
    const float startX = car->transform()->position().x;
    Advance(1);
    EXPECT_GT(std::abs(car->transform()->position().x - startX), 0.5f) << "and drives";
}

}  // namespace
}  // namespace game::test
