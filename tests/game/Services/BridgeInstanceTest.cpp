// The single bridge: found, created, never doubled, and not brought back once the process is ending.
#include "game/Services/Bridge.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace game::test {
namespace {

TEST(BridgeInstance, WithoutABridgeInstanceCreatesOnePersistentObjectNamedBridge) {
    engine::Harness h;
    Bridge* bridge = Bridge::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->gameObject()->name(), "Bridge");
    EXPECT_TRUE(bridge->gameObject()->persistent());
    EXPECT_EQ(Bridge::Instance(), bridge);
    EXPECT_EQ(h.scene().objectCount(), 1u);
}

// Run in a child process: the quitting flag lasts as long as the program.
TEST(BridgeInstance, AfterTheBridgeIsDestroyedInstanceAnswersNullWithAnError) {
    EXPECT_EXIT(
        {
            bool held = false;
            {  // the harness goes before the exit, and its scratch folder with it
                engine::Harness h;
                Bridge* bridge = Bridge::Instance();
                h.scene().Destroy(bridge->gameObject());
                h.Step();
                const bool none = Bridge::Instance() == nullptr;
                const bool said = h.log().Contains(
                    "[Singleton] Instance 'Bridge' already destroyed on application quit. Won't create again "
                    "- "
                    "returning null.");
                held = none && said && h.scene().objectCount() == 0;
            }
            std::exit(held ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace game::test
