// Cross-promotion slots hand themselves to the bridge, which prepares them and moves the one view there.
#include "game/Services/CrossAdsEvent.h"

#include "engine/ui/UiImage.h"
#include "game/Services/BridgeFixture.h"

namespace game::test {
namespace {

// Builds slots under a common "Screen" object in the booted service scene. The cross-promotion
// panel is a single object that moves between slots, so the tests follow its parent and its active
// flag instead of looking inside the slots.
class CrossAdsEventTest : public BridgeTest {
  protected:
    void SetUp() override {
        Boot();
        crossAds = CrossAdsManager::Instance();
        ASSERT_TRUE(crossAds->crossAdsPanel);
        screen = services->harness->Create("Screen");
    }
    // The caption is created after the slot under the same parent, so the slot starts at sibling
    // index 0 with the caption at 1. That lets a test see the slot move to the front.
    CrossAdsEvent* Slot(const std::string& name, float scale, bool withImage) {
        engine::SceneObject* object = services->harness->Create(name, screen->transform());
        object->AddComponent<engine::RectTransform>();
        if (withImage) object->AddComponent<engine::UiImage>();
        services->harness->Create(name + " caption", screen->transform())
            ->AddComponent<engine::RectTransform>();
        auto* slot = object->AddComponent<CrossAdsEvent>();
        slot->container = engine::RectTransform::Of(*object);
        slot->scale = scale;
        return slot;
    }
    engine::Transform* ViewParent() { return crossAds->crossAdsPanel->transform()->parent(); }
    bool ViewShown() { return crossAds->crossAdsPanel->gameObject()->activeSelf(); }

    CrossAdsManager* crossAds = nullptr;
    engine::SceneObject* screen = nullptr;
};

TEST_F(CrossAdsEventTest, AShownSlotIsScaledOnAllAxesLosesItsImageAndHoldsTheView) {
    CrossAdsEvent* slot = Slot("Slot", 1.5f, true);
    engine::SceneObject* object = slot->gameObject();
    slot->ShowCrossAds();

    const engine::Vec3 scale = slot->container->localScale();
    EXPECT_FLOAT_EQ(scale.x, 1.5f);
    EXPECT_FLOAT_EQ(scale.y, 1.5f);
    EXPECT_FLOAT_EQ(scale.z, 1.5f);
    // Both outcomes are accepted here: the component is already gone, or it waits for removal but
    // is disabled. After the next frame only its absence will do.
    auto* image = object->GetComponent<engine::UiImage>();
    EXPECT_TRUE(image == nullptr || !image->enabled()) << "not drawn from the moment it is shown";
    EXPECT_EQ(ViewParent(), object->transform());
    EXPECT_TRUE(ViewShown());
    // The screen has two children, so index 1 is the last place.
    EXPECT_EQ(object->transform()->GetSiblingIndex(), 1) << "drawn above its siblings";
    services->Step();
    EXPECT_EQ(object->GetComponent<engine::UiImage>(), nullptr);
}

TEST_F(CrossAdsEventTest, TheViewEndsInTheLastSlotShownAndEitherSlotHidesIt) {
    CrossAdsEvent* home = Slot("Home", 1, false);
    CrossAdsEvent* win = Slot("Win", 1, false);
    home->ShowCrossAds();
    win->ShowCrossAds();
    EXPECT_EQ(ViewParent(), win->gameObject()->transform());

    // The view now sits in the other slot, yet the call still hides it, because hiding acts on the
    // one shared view whichever slot asks.
    home->HideCrossAds();
    EXPECT_FALSE(ViewShown());
}

}  // namespace
}  // namespace game::test
