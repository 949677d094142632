// A subscription to a callback list lasts as long as its connection, whichever of the two goes first.
#include "engine/anim/CallbackList.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(CallbackList, ASubscriptionEndsWithItsConnection) {
    CallbackList<int> list;
    int sum = 0;
    {
        Connection connection = list.Subscribe([&sum](int v) { sum += v; });
        list.Invoke(2);
        EXPECT_TRUE(connection);
    }
    list.Invoke(5);
    EXPECT_EQ(sum, 2);
    EXPECT_TRUE(list.empty());
}

TEST(CallbackList, AHandlerCanEndItsOwnSubscriptionWhileItRuns) {
    CallbackList<> list;
    int calls = 0;
    Connection connection;
    connection = list.Subscribe([&] {
        ++calls;
        connection.Reset();
    });
    list.Invoke();
    list.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(connection);
}

TEST(CallbackList, AConnectionOutlivingItsListIsHarmless) {
    Connection connection;
    {
        auto list = std::make_unique<CallbackList<>>();
        connection = list->Subscribe([] {});
    }
    connection.Reset();  // the list is gone: nothing to remove, nothing touched
    EXPECT_FALSE(connection);
}

TEST(CallbackList, AMovedListKeepsItsSubscriptions) {
    int calls = 0;
    CallbackList<> first;
    Connection connection = first.Subscribe([&calls] { ++calls; });
    CallbackList<> moved(std::move(first));
    moved.Invoke();
    connection.Reset();
    moved.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
