/*
 * Checks how handlers named in a template's JSON are tied to component methods and run when an
 * event is invoked. LeverFrom writes and instantiates a template and returns its Lever; the test
 * fires one of the Lever's events and reads the calls each Beacon recorded. A handler such as
 * "Beacon.Ping" names a component type and a method, and a "#b:" prefix picks the object whose id
 * is b. The last test binds in code instead.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace engine::test;

namespace {

class EventBindingTest : public testing::Test {
  protected:
    // Each call writes a fresh template file (templates are cached by path).
    Lever* LeverFrom(const std::string& json) {
        std::string path = "Panel" + std::to_string(++files_);
        assets.Write(path + ".json", json);
        SceneObject* root = Templates::Instantiate(path);
        return root ? root->GetComponentInChildren<Lever>(true) : nullptr;
    }
    // Returns the Beacon's own list, so calls made later show up in it. The path must name an
    // object with a Beacon, since neither lookup is checked.
    std::vector<std::string>& CallsOf(const std::string& path) {
        return h.scene().Find(path)->GetComponent<Beacon>()->calls;
    }
    // Declared first so that the asset folder is set up before the harness and outlives it.
    TempAssets assets;
    Harness h;
    int files_ = 0;
};

TEST_F(EventBindingTest, PlainTypeNamesTheFirstComponentInTheInstanceBeforeTheScene) {
    // A decoy that exists before the panel: a search that began with the whole scene could pick
    // it.
    h.Create("Elsewhere")->AddComponent<Beacon>();
    Lever* lever =
        LeverFrom(R"({"name": "Panel", "components": [{"type": "Lever", "onPress": ["Beacon.Ping"]}],
        "children": [{"name": "Off", "active": false, "components": [{"type": "Beacon"}]},
                     {"name": "On", "components": [{"type": "Beacon"}]}]})");
    ASSERT_NE(lever, nullptr);
    lever->onPress.Invoke();
    EXPECT_EQ(CallsOf("Panel/Off"), (std::vector<std::string>{"Ping"})) << "inactive objects count";
    EXPECT_TRUE(CallsOf("Panel/On").empty());
    EXPECT_TRUE(CallsOf("Elsewhere").empty());

    // This instance has no Beacon, so the search falls back to the scene, where Elsewhere gets the
    // call ahead of the two under Panel.
    Lever* other =
        LeverFrom(R"({"name": "Bare", "components": [{"type": "Lever", "onPress": ["Beacon.Ping"]}]})");
    other->onPress.Invoke();
    EXPECT_EQ(CallsOf("Elsewhere"), (std::vector<std::string>{"Ping"}));
}

TEST_F(EventBindingTest, WidgetValuesAndConstantArgumentsReachTheMethod) {
    Lever* lever = LeverFrom(R"({"name": "Panel", "components": [{"type": "Lever",
        "onSlide": ["#b:Beacon.SetLevel", "#b:Beacon.Ping", {"handler": "#b:Beacon.Add", "argument": 7}],
        "onText": ["#b:Beacon.Say", {"handler": "#b:Beacon.SetOn", "argument": true}],
        "single": {"handler": "#b:Beacon.SetLevel", "argument": 2}}],
        "children": [{"name": "B", "id": "b", "components": [{"type": "Beacon"}]}]})");
    ASSERT_NE(lever, nullptr);
    EXPECT_FALSE(h.log().Contains("expected"));
    // SetLevel receives the 0.25, Ping takes no value and drops it, and Add gets its constant 7 in
    // place of the event's value.
    lever->onSlide.Invoke(0.25f);
    lever->onText.Invoke(std::string("hi"));
    lever->single.Invoke();
    EXPECT_EQ(CallsOf("Panel/B"), (std::vector<std::string>{"SetLevel 0.25", "Ping", "Add 7", "Say hi",
                                                            "SetOn true", "SetLevel 2.00"}));
}

TEST_F(EventBindingTest, CodeListenersRunAfterBoundHandlersAndCanBeRemoved) {
    Lever* lever =
        LeverFrom(R"({"name": "Panel", "components": [{"type": "Lever", "onSlide": ["Beacon.SetLevel"]},
                                                                  {"type": "Beacon"}]})");
    // The listener appends to the same list as the Beacon, so one comparison shows the order of
    // both.
    std::vector<std::string>& calls = CallsOf("Panel");
    int id = lever->onSlide.AddListener(
        [&calls](float v) { calls.push_back("listener " + std::to_string(int(v))); });
    lever->onSlide.Invoke(3);
    lever->onSlide.RemoveListener(id);
    lever->onSlide.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetLevel 3.00", "listener 3", "SetLevel 1.00"}));
}

TEST_F(EventBindingTest, DestroyedTargetIsSkipped) {
    Lever* lever =
        LeverFrom(R"({"name": "Panel", "components": [{"type": "Lever", "onPress": ["#b:Beacon.Ping"]}],
        "children": [{"name": "B", "id": "b", "components": [{"type": "Beacon"}]}]})");
    h.scene().Destroy(h.scene().Find("Panel/B"));
    // A step runs between the destroy and the press, so the target is gone by the time the handler
    // fires.
    h.Step();
    lever->onPress.Invoke();
    EXPECT_FALSE(h.log().Contains("Ping"));
}

TEST_F(EventBindingTest, TargetMissingAtLoadIsLookedUpAtTheCallAndReportedOnceIfAbsent) {
    Lever* lever =
        LeverFrom(R"({"name": "Panel", "components": [{"type": "Lever", "onPress": ["Beacon.Ping"]}]})");
    lever->onPress.Invoke();
    // The second press fails like the first but must not log again, so the count stays at 1.
    lever->onPress.Invoke();
    EXPECT_EQ(h.log().Count("\"Beacon.Ping\": expected a Beacon component in the scene"), 1);
    h.Create("Late")->AddComponent<Beacon>();
    // The earlier failure is not final: the handler searches again at this call and finds the new
    // Beacon.
    lever->onPress.Invoke();
    EXPECT_EQ(CallsOf("Late"), (std::vector<std::string>{"Ping"}));
}

TEST_F(EventBindingTest, BindInCodeChecksTheRegisteredMethod) {
    auto* beacon = h.Create("B")->AddComponent<Beacon>();
    EventBinding binding;
    EXPECT_TRUE(binding.Bind(beacon, "Say", std::string("yo")));
    binding.Invoke();
    EXPECT_EQ(beacon->calls, (std::vector<std::string>{"Say yo"}));
    // A failed Bind also drops the earlier binding to Say, so the Invoke below calls nothing and
    // the list keeps its single entry.
    EXPECT_FALSE(binding.Bind(beacon, "Fly"));
    EXPECT_TRUE(h.log().Contains("expected a registered method \"Fly\" of Beacon"));
    binding.Invoke();
    EXPECT_EQ(beacon->calls.size(), 1u);
}

}  // namespace
