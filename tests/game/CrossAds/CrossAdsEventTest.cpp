// Cross-promotion slots hand themselves to the bridge, which prepares them and moves the one view there.
#include "game/CrossAds/CrossAdsEvent.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/UiImage.h"
#include "game/CrossAdsManager/CrossAdsManager.h"

namespace game::test {
namespace {

// Members are initialised in the order of declaration, so the harness has to stay ahead of the
// screen object that it creates.
class CrossAdsEventTest : public testing::Test {
  protected:
    // Builds a slot under the screen, followed by a caption as its sibling. The caption gives the
    // slot something to be drawn above: a lone slot starts at index 0 with the caption at 1, and
    // showing it should swap them.
    CrossAdsEvent* Slot(const std::string& name, float scale, bool withImage) {
        engine::SceneObject* object = h.Create(name, screen->transform());
        object->AddComponent<engine::RectTransform>();
        if (withImage) object->AddComponent<engine::UiImage>();
        h.Create(name + " caption", screen->transform())->AddComponent<engine::RectTransform>();
        auto* slot = object->AddComponent<CrossAdsEvent>();
        slot->container = engine::RectTransform::Of(*object);
        slot->scale = scale;
        return slot;
    }

    engine::Harness h;
    engine::SceneObject* screen = h.Create("Screen");
    CrossAdsManager* crossAds = CrossAdsManager::Instance();
};

TEST_F(CrossAdsEventTest, AShownSlotIsScaledOnAllAxesLosesItsImageAndHoldsTheView) {
    CrossAdsEvent* slot = Slot("Slot", 1.5f, true);
    engine::SceneObject* object = slot->gameObject();
    slot->ShowCrossAds();

    const engine::Vec3 scale = slot->container->localScale();
    EXPECT_FLOAT_EQ(scale.x, 1.5f);
    EXPECT_FLOAT_EQ(scale.y, 1.5f);
    EXPECT_FLOAT_EQ(scale.z, 1.5f);
    auto* image = object->GetComponent<engine::UiImage>();
    // Both outcomes are accepted because removing the component may wait for the end of the frame.
    // Until then it has to be disabled, and after the step below it has to be gone.
    EXPECT_TRUE(image == nullptr || !image->enabled()) << "not drawn from the moment it is shown";
    EXPECT_EQ(crossAds->shownIn(), slot->container.get());
    EXPECT_EQ(object->transform()->GetSiblingIndex(), 1) << "drawn above its siblings";
    h.Step();
    EXPECT_EQ(object->GetComponent<engine::UiImage>(), nullptr);
}

TEST_F(CrossAdsEventTest, TheViewEndsInTheLastSlotShownAndEitherSlotHidesIt) {
    CrossAdsEvent* home = Slot("Home", 1, false);
    CrossAdsEvent* win = Slot("Win", 1, false);
    home->ShowCrossAds();
    // There is one shared view, so showing the second slot takes it away from the first without a
    // hide in between.
    win->ShowCrossAds();
    EXPECT_EQ(crossAds->shownIn(), win->container.get());

    // The first slot no longer holds the view, yet its call still hides it. Hiding acts on the
    // shared view, whichever slot asks.
    home->HideCrossAds();
    EXPECT_EQ(crossAds->shownIn(), nullptr);
}

}  // namespace
}  // namespace game::test
