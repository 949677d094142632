/*
 * Checks how listeners are added to, removed from and called through global tables, one set for
 * each list of argument types. A dispatch calls the handlers of its name in the order they were
 * added. Removal has to find a handler again, so the tests also settle when two callbacks count as
 * the same one. Each test takes out what it added before it ends, since the tables outlive the
 * local variables its handlers use.
 */
#include "game/Event/EventDispacher.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Event/EventName.h"

namespace game {
namespace {

// Tables are global, so every test uses names of its own.
struct Recorder {
    // One letter for each call, so a comparison checks both the number of calls and their order.
    std::string calls;
    void A() { calls += "A"; }
    void B() { calls += "B"; }
};

// A plain function has no object to record in, so its calls go to this global, which the test
// empties first.
std::string freeCalls;
void FreeHandler() {
    freeCalls += "F";
}

TEST(EventDispacher, RemoveTakesTheLastRegistrationOfAHandler) {
    Recorder r;
    EventDispacher<>::AddListener("test.last", {&r, &Recorder::A});
    EventDispacher<>::AddListener("test.last", {&r, &Recorder::B});
    EventDispacher<>::AddListener("test.last", {&r, &Recorder::A});
    EventDispacher<>::Dispatch("test.last");
    EXPECT_EQ(r.calls, "ABA");

    r.calls.clear();
    EventDispacher<>::RemoveListener("test.last", {&r, &Recorder::A});
    EventDispacher<>::Dispatch("test.last");
    EXPECT_EQ(r.calls, "AB");  // not "BA": the second A went

    // A handler matches only if object and member both agree. A removal that finds no match, or
    // names an event nobody used, changes nothing.
    Recorder other;
    r.calls.clear();
    EventDispacher<>::RemoveListener("test.last", {&other, &Recorder::B});  // same member, other object
    EventDispacher<>::RemoveListener("test.never", {&r, &Recorder::A});
    EventDispacher<>::Dispatch("test.last");
    EXPECT_EQ(r.calls, "AB");

    r.calls.clear();
    EventDispacher<>::RemoveListener("test.last", {&r, &Recorder::A});
    EventDispacher<>::RemoveListener("test.last", {&r, &Recorder::B});
    EventDispacher<>::Dispatch("test.last");
    EXPECT_EQ(r.calls, "");
    EventDispacher<>::AddListener("test.last", {&r, &Recorder::B});
    EventDispacher<>::Dispatch("test.last");
    EXPECT_EQ(r.calls, "B");
    EventDispacher<>::RemoveListener("test.last", {&r, &Recorder::B});
}

TEST(EventDispacher, LambdasAreKnownByTheCallbackTheyWereAddedAs) {
    int calls = 0;
    auto count = [&calls] { ++calls; };
    // Kept in a variable because copies of one Callback count as the same handler, while each
    // conversion from the lambda makes a different one.
    Callback<> handler = count;
    EventDispacher<>::AddListener("test.lambda", handler);
    EventDispacher<>::AddListener("test.lambda", handler);
    EventDispacher<>::RemoveListener("test.lambda", Callback<>(count));  // a new Callback: another handler
    EventDispacher<>::Dispatch("test.lambda");
    EXPECT_EQ(calls, 2);
    EventDispacher<>::RemoveListener("test.lambda", handler);
    EventDispacher<>::Dispatch("test.lambda");
    EXPECT_EQ(calls, 3);
    EventDispacher<>::RemoveListener("test.lambda", handler);

    // Plain functions are matched by address: both lines convert FreeHandler to a Callback of
    // their own, and the removal still finds it.
    freeCalls.clear();
    EventDispacher<>::AddListener("test.free", FreeHandler);
    EventDispacher<>::RemoveListener("test.free", &FreeHandler);
    EventDispacher<>::Dispatch("test.free");
    EXPECT_EQ(freeCalls, "");
}

TEST(EventDispacher, ArgumentTypesKeepTablesApart) {
    std::string log;
    Callback<> none = [&] { log += "none;"; };
    Callback<int> oneInt = [&](int a) { log += "int " + std::to_string(a) + ";"; };
    Callback<float> oneFloat = [&](float) { log += "float;"; };
    Callback<int, std::string> two = [&](int a, std::string b) { log += std::to_string(a) + b + ";"; };
    EventDispacher<>::AddListener("test.typed", none);
    EventDispacher<int>::AddListener("test.typed", oneInt);
    EventDispacher<float>::AddListener("test.typed", oneFloat);
    EventDispacher<int, std::string>::AddListener("test.typed", two);

    // The whole log after one dispatch is compared with reached, so a row with an empty string
    // expects that no listener ran.
    struct Case {
        std::function<void()> dispatch;
        const char* reached;
    };
    const Case cases[] = {
        {[] { EventDispacher<>::Dispatch("test.typed"); }, "none;"},
        {[] { EventDispacher<int>::Dispatch("test.typed", 7); }, "int 7;"},
        {[] { EventDispacher<float>::Dispatch("test.typed", 1.f); }, "float;"},
        {[] { EventDispacher<int, std::string>::Dispatch("test.typed", 2, "x"); }, "2x;"},
        {[] { EventDispacher<std::string>::Dispatch("test.typed", "nobody"); }, ""},
        {[] { EventDispacher<int, int>::Dispatch("test.typed", 1, 2); }, ""},
    };
    for (const Case& c : cases) {
        log.clear();
        c.dispatch();
        EXPECT_EQ(log, c.reached);
    }
    EventDispacher<>::RemoveListener("test.typed", none);
    EventDispacher<int>::RemoveListener("test.typed", oneInt);
    EventDispacher<float>::RemoveListener("test.typed", oneFloat);
    EventDispacher<int, std::string>::RemoveListener("test.typed", two);
}

TEST(EventDispacher, ItemEventsGoByTheirStoredSpelling) {
    Recorder r;
    EventDispacher<>::AddListener(EventName::On_Line_Changed, {&r, &Recorder::A});
    // The constant's text has a small l in "line", unlike its identifier, so a dispatch spelled
    // like the identifier reaches nobody.
    EventDispacher<>::Dispatch("On_Line_Changed");
    EXPECT_EQ(r.calls, "");
    EventDispacher<>::Dispatch("On_line_Changed");
    EXPECT_EQ(r.calls, "A");
    EventDispacher<>::RemoveListener(EventName::On_Line_Changed, {&r, &Recorder::A});
}

TEST(EventDispacher, ChangesDuringADispatchWaitForTheNextOne) {
    std::string log;
    // Declared before it is assigned because the lambda's body names it, and registered only once
    // it holds the lambda.
    Callback<> self;
    Callback<> late = [&] { log += "late;"; };
    self = [&] {
        log += "self;";
        EventDispacher<>::RemoveListener("test.during", self);
        EventDispacher<>::AddListener("test.during", late);
    };
    EventDispacher<>::AddListener("test.during", self);
    Callback<> other = [&] { log += "other;"; };
    EventDispacher<>::AddListener("test.during", other);
    // The running dispatch keeps the list it began with: other still runs after self is removed,
    // and late has to wait. The second dispatch sees the changed list, other and then late.
    EventDispacher<>::Dispatch("test.during");
    EXPECT_EQ(log, "self;other;");
    log.clear();
    EventDispacher<>::Dispatch("test.during");
    EXPECT_EQ(log, "other;late;");
    EventDispacher<>::RemoveListener("test.during", other);
    EventDispacher<>::RemoveListener("test.during", late);
}

}  // namespace
}  // namespace game
