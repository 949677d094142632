// A subscription to a callback list lasts as long as its connection, whichever of the two goes first.
#include "engine/anim/CallbackList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// The inner scope destroys the connection between the two calls, so the 5 is not added and the sum
// stays 2.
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
    // Declared before the handler so that the handler can capture it. It is filled once Subscribe
    // returns, before the first Invoke.
    Connection connection;
    connection = list.Subscribe([&] {
        ++calls;
        // Removes the very callback that is running, so the list must not destroy it before it
        // returns.
        connection.Reset();
    });
    list.Invoke();
    list.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(connection);
}

// The inner scope destroys the list first, leaving a connection whose target is gone.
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
    // The connection was made with the first list but has to find its callback in the list it
    // moved to. If it did not, the second Invoke would bring calls to 2.
    connection.Reset();
    moved.Invoke();
    EXPECT_EQ(calls, 1);
}

// Counts its copies, so a test sees whether the list copies a callback to call it.
struct CopyCounter {
    int* copies;
    int* calls;
    CopyCounter(int* copies, int* calls) : copies(copies), calls(calls) {}
    // Declaring a copy constructor leaves the type without an implicit move, so moving one is
    // counted here too. The counters are pointers so that all copies share them.
    CopyCounter(const CopyCounter& other) : copies(other.copies), calls(other.calls) { ++*copies; }
    CopyCounter& operator=(const CopyCounter&) = delete;
    void operator()() const { ++*calls; }
};

TEST(CallbackList, CallingCopiesNoCallback) {
    CallbackList<> list;
    int copies = 0, calls = 0;
    Connection connection = list.Subscribe(CopyCounter(&copies, &calls));
    // Storing the callback may copy it, so counting starts afresh and covers the calls alone.
    copies = 0;
    for (int i = 0; i < 3; ++i) list.Invoke();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(copies, 0);
}

TEST(CallbackList, OneAddedDuringACallWaitsForTheNextCallANestedOneIncluded) {
    CallbackList<> list;
    std::vector<std::string> calls;
    bool nested = false, added = false;
    list.Add([&] {
        calls.push_back(nested ? "first, nested" : "first");
        // Stops the nested call from adding another callback and invoking the list again without
        // end.
        if (added) return;
        added = true;
        list.Add([&] { calls.push_back(nested ? "added, nested" : "added"); });
        nested = true;
        list.Invoke();
        nested = false;
    });
    list.Invoke();
    // The nested Invoke begins after the addition and so includes the new callback. The outer one,
    // already under way, finishes without it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first, nested", "added, nested"}));
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(CallbackList, OneRemovedDuringACallIsNotCalledAndIsReleasedWhenTheCallIsOver) {
    CallbackList<int> list;
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    std::vector<int> calls;
    CallbackId later = 0;
    CallbackId self = list.Add([&](int v) {
        calls.push_back(v);
        // The later callback is removed before its turn comes, so its -1 must not appear in calls.
        EXPECT_TRUE(list.Remove(later));
        EXPECT_TRUE(list.Remove(self));
    });
    // Moving the pointer into the callback makes the list its sole owner. The weak pointer
    // therefore expires exactly when the list destroys the callback.
    later = list.Add([&calls, captured = std::move(captured)](int v) { calls.push_back(-v); });
    list.Invoke(1);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(list.empty());
    list.Invoke(2);
    EXPECT_EQ(calls, std::vector<int>{1});
}

}  // namespace
}  // namespace engine
