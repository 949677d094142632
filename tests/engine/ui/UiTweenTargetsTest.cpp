/*
 * Resolves tween kinds on one panel and checks that setting a value through the result changes the
 * right component: the canvas group, the image or the rectangle.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

using UiTweenTargets = UiTest;

TEST_F(UiTweenTargets, DesignerTweensReachGroupsImagesAndRectangles) {
    SceneObject* panel = Panel(canvas, "Panel", {500, 500}, {100, 100});
    auto* image = panel->GetComponent<UiImage>();
    image->SetImageType(ImageType::Filled);

    auto fade = TweenTargets::Resolve<float>(TweenKind::Fade, *panel);
    ASSERT_TRUE(fade);
    fade.set(0.3f);
    EXPECT_EQ(image->alpha(), 0.3f);
    // With a canvas group on the object a fade fades the group, not the image.
    auto* group = panel->AddComponent<CanvasGroup>();
    // Resolved again, because the first target was bound while the object had no group.
    TweenTargets::Resolve<float>(TweenKind::Fade, *panel).set(0.4f);
    EXPECT_EQ(group->alpha(), 0.4f);
    EXPECT_EQ(image->alpha(), 0.3f);

    TweenTargets::Resolve<float>(TweenKind::Fill, *panel).set(0.25f);
    EXPECT_EQ(image->fillAmount(), 0.25f);
    TweenTargets::Resolve<Color>(TweenKind::Color, *panel).set({1, 0, 0, 1});
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
    auto move = TweenTargets::Resolve<Vec2>(TweenKind::AnchoredMove, *panel);
    // Moving by an offset from the current value keeps the check free of how the panel is
    // anchored: its centre goes from 500 to 510.
    move.set(move.get() + Vec2{10, 0});
    EXPECT_EQ(panel->GetComponent<RectTransform>()->ScreenCenter(), (Vec2{510, 500}));
}

}  // namespace
