// The car pool and its launch point: ten cars made inactive at the top level, one launched at once,
// then from 5 s on one launch attempt per frame, which does nothing while every car is out.
#include "game/Trap/MoveTrap/OtoPos1.h"
#include "game/Trap/MoveTrap/PoolingTrapOto.h"

#include "../TrapFixture.h"

namespace game::test {
namespace {

class CarPoolTest : public TrapTest {
  protected:
    void SetUp() override {
        assets.Write("Prefabs/TestCar.json", R"({"name": "TestCar"})");
        Spawn("Level/Cars", R"({"name": "Cars", "children": [
            {"name": "Pool", "components": [{"type": "PoolingTrapOto", "otoTemplate": "Prefabs/TestCar"}]},
            {"name": "Launcher", "components": [{"type": "OtoPos1", "pos1": "#start"}]},
            {"name": "Start", "id": "start", "transform": {"position": [-3, 1]}}]})");
    }
    PoolingTrapOto* Pool() { return Get<PoolingTrapOto>("Cars/Pool"); }
    int Out() {
        int count = 0;
        for (const auto& car : Pool()->pools) count += car->activeSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(CarPoolTest, LaunchesWaitWhileEveryCarIsOut) {
    h.Step();
    ASSERT_EQ(PoolingTrapOto::instance.get(), Pool());
    ASSERT_EQ(Pool()->pools.size(), 10u);
    for (const auto& car : Pool()->pools)
        EXPECT_EQ(car->transform()->parent(), nullptr) << "at the top level";
    EXPECT_EQ(Out(), 1) << "one car at once";
    EXPECT_EQ(Pool()->pools[0]->transform()->position().xy(), (engine::Vec2{-3, 1}));

    h.Advance(4.9f);
    EXPECT_EQ(Out(), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Out() == 2; }, 0.2f)) << "from 5 s on";
    for (int frame = 3; frame <= 10; ++frame) {
        h.Step();
        EXPECT_EQ(Out(), frame) << "one more car each frame";
    }

    // Every car is out: the attempts change nothing, not even where the cars are.
    for (const auto& car : Pool()->pools) car->transform()->SetPosition({5, 5, 0});
    h.Step(5);
    for (const auto& car : Pool()->pools) EXPECT_EQ(car->transform()->position().xy(), (engine::Vec2{5, 5}));

    Pool()->pools[6]->SetActive(false);
    EXPECT_EQ(Pool()->getPoolOb(), Pool()->pools[6].get());
    h.Step();
    EXPECT_EQ(Out(), 10);
    EXPECT_EQ(Pool()->pools[6]->transform()->position().xy(), (engine::Vec2{-3, 1})) << "relaunched at pos1";
    EXPECT_EQ(Pool()->getPoolOb(), nullptr);
}

TEST_F(CarPoolTest, TheLauncherKeepsOnePendingTaskAndAPauseForgetsTheBookedAttempts) {
    h.Step();
    size_t before = h.scene().scheduler().RunningCount();
    h.Advance(3);
    EXPECT_LE(h.scene().scheduler().RunningCount(), before + 1) << "not one task per frame";

    // Off and on again: the attempts booked before do not come due, new ones do 5 s later.
    Find("Cars/Launcher")->SetActive(false);
    h.Step();
    Find("Cars/Launcher")->SetActive(true);
    h.Advance(4.5f);
    EXPECT_EQ(Out(), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Out() == 2; }, 0.6f));
    h.Step();
    EXPECT_EQ(Out(), 3);
}

TEST_F(CarPoolTest, TheCarsGoWithTheirPoolAndTheNextLevelsPoolTakesOver) {
    h.Step();
    engine::Ref<engine::SceneObject> firstCar = Pool()->pools[0];
    h.scene().Destroy(Find("Cars"));
    h.Step();
    EXPECT_FALSE(firstCar) << "no car of a finished level drives on into the next";
    EXPECT_FALSE(PoolingTrapOto::instance);

    SetUp();
    h.Step();
    EXPECT_EQ(PoolingTrapOto::instance.get(), Pool());
    EXPECT_EQ(Out(), 1);
}

}  // namespace
}  // namespace game::test
