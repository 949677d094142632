// A screen's native-ad slot: the card follows the element, hides while other interface covers it,
// and each loaded ad pays once, on the main thread, to its own slot only.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/NativeAdSlot.h"
#include "engine/sdk/NativeAds.h"
#include "engine/sdk/SdkScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

using namespace engine;
using namespace engine::sdk;

namespace {

// The finished script is passed to the scene's constructor. It queues two filled loads of one
// second each, worth 0.0015 and 0.0025, which the tests see as 1500 and 2500 micros.
Sandbox NativeSandbox(bool threaded) {
    Sandbox sandbox = Sandbox::Default();
    NetworkScript& native = sandbox.network(NativeAds::kKey);
    native.threadedNotifications = threaded;
    native.loads = {{true, 1.0, 0.0015, {}, {}}, {true, 1.0, 0.0025, {}, {}}};
    return sandbox;
}

class NativeAdSlotTest : public ::testing::Test {
  protected:
    // The default argument lets TEST_F create the fixture without parameters, while the threaded
    // fixture passes true.
    explicit NativeAdSlotTest(bool threaded = false) : scene(NativeSandbox(threaded)) {
        Screen::SetSize(1080, 1920);
        SceneObject* canvas = scene.harness.Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<Canvas>();
        // Given a centre of (540, 600) and a size of 600 by 120, the slot spans 240 to 840 across
        // and 540 to 660 up. The other slot spans 1340 to 1460 up, so the two don't overlap.
        slotObject = Element(canvas, "Native", {540, 600}, {600, 120});
        slot = slotObject->AddComponent<NativeAdSlot>();
        // The cover is as large as the 1080 by 1920 screen and is added after the slot's element.
        // It starts inactive, so tests choose when the slot is hidden.
        cover = Element(canvas, "Cover", {540, 960}, {1080, 1920});
        cover->SetActive(false);
        other = Element(canvas, "OtherNative", {540, 1400}, {600, 120});
        otherSlot = other->AddComponent<NativeAdSlot>();
        slot->paid.Connect([this](const AdValue& v) {
            paid.push_back(v.valueMicros);
            // The old value is kept in the condition, so one payment on another thread leaves the
            // flag false for the rest of the test.
            onMainThread = onMainThread && scene.sdk().OnMainThread();
        });
        scene.harness.Step();
    }

    static SceneObject* Element(SceneObject* parent, const char* name, Vec2 centre, Vec2 size) {
        SceneObject* o = parent->scene().CreateObject(name, parent->transform());
        o->AddComponent<RectTransform>()->SetPlacement({0, 0}, {0, 0}, centre, size);
        o->AddComponent<UiImage>();
        return o;
    }
    bool CardShowing() const { return slot->filled(); }

    test::SdkScene scene;
    SceneObject *slotObject, *cover, *other;
    NativeAdSlot *slot, *otherSlot;
    std::vector<int64_t> paid;
    bool onMainThread = true;
};

TEST_F(NativeAdSlotTest, ALoadedAdShowsOverTheElementAndPaysOnce) {
    slot->Fetch();
    // The load takes one second: at 0.5 the slot is still empty, and at 1.2 in total the card is
    // up.
    scene.Settle(0.5f);
    EXPECT_FALSE(CardShowing()) << "still loading";
    scene.Settle(0.7f);
    ASSERT_TRUE(CardShowing());
    EXPECT_EQ(paid, std::vector<int64_t>{1500});
    EXPECT_TRUE(onMainThread);

    slotObject->transform()->SetPosition(slotObject->transform()->position() + Vec3{0, 100, 0});
    scene.Settle(0.2f);
    EXPECT_EQ(paid.size(), 1u) << "a card that moves is the same impression";
}

TEST_F(NativeAdSlotTest, CoveredByInterfaceTheCardHidesAndComesBackWithoutPayingAgain) {
    // The ad finishes loading while covered and is kept, but its payment waits until the card is
    // first visible. The second round of covering and uncovering shows that the payment isn't
    // repeated.
    cover->SetActive(true);
    slot->Fetch();
    scene.Settle(1.5f);
    EXPECT_FALSE(CardShowing());
    EXPECT_TRUE(paid.empty()) << "an ad nobody could see earns nothing yet";
    cover->SetActive(false);
    scene.Settle(0.1f);
    EXPECT_TRUE(CardShowing());
    cover->SetActive(true);
    scene.Settle(0.1f);
    EXPECT_FALSE(CardShowing());
    cover->SetActive(false);
    scene.Settle(0.1f);
    EXPECT_EQ(paid, std::vector<int64_t>{1500});
}

TEST_F(NativeAdSlotTest, AFreshFetchPaysForTheNewAdAndDisablingDropsTheCard) {
    slot->Fetch();
    scene.Settle(1.5f);
    // The second Fetch runs while the first card is still up and takes the second queued load,
    // which adds 2500 to the earlier 1500.
    slot->Fetch();
    scene.Settle(1.5f);
    EXPECT_EQ(paid, (std::vector<int64_t>{1500, 2500}));
    slotObject->SetActive(false);
    scene.Settle(0.1f);
    EXPECT_FALSE(CardShowing());
}

TEST_F(NativeAdSlotTest, ALoadThatLandsAfterTheScreenClosedShowsNothing) {
    slot->Fetch();
    scene.Settle(0.5f);
    // The slot is disabled at 0.5 seconds and the load would land at 1.0, while it is still off.
    // When the slot comes back at 1.5 the result has been dropped, not saved for later.
    slotObject->SetActive(false);
    scene.Settle(1.0f);
    slotObject->SetActive(true);
    scene.Settle(0.1f);
    EXPECT_FALSE(CardShowing());
    EXPECT_TRUE(paid.empty());
}

// Runs the same scene with network notifications raised away from the main thread, so the slot
// itself has to bring the payment over to it.
class ThreadedNativeAdSlot : public NativeAdSlotTest {
  protected:
    ThreadedNativeAdSlot() : NativeAdSlotTest(true) {}
};

TEST_F(ThreadedNativeAdSlot, PaysOnTheMainThreadAndOnlyTheSlotThatShowed) {
    int otherPaid = 0;
    // The other slot is active and connected but fetches nothing, so a count above 0 would mean
    // that a payment had reached the wrong slot.
    otherSlot->paid.Connect([&](const AdValue&) { ++otherPaid; });
    slot->Fetch();
    scene.Settle(1.5f);
    EXPECT_EQ(paid, std::vector<int64_t>{1500});
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(otherPaid, 0);
}

}  // namespace
