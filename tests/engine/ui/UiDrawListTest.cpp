/*
 * Checks the list of draw commands that UiSystem builds from the canvases, without drawing
 * anything. The tests set up elements, build the list and look at order, colour, clip and shape,
 * where the shape is a variant of box, sprite, polygon or text run. Shape rectangles are local to
 * the element, with the pivot at the origin, while clips are in screen coordinates. Some tests
 * call ImageGeometry directly to check the outlines behind the filled shapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

class DrawList : public UiTest {
  protected:
    // Each call makes a fresh list, so a test can change an element and build again to see the
    // effect.
    UiDrawList Build() {
        UiDrawList list;
        h.scene().System<UiSystem>().BuildDrawList(list);
        return list;
    }
    std::vector<std::string> Sources() {
        std::vector<std::string> out;
        UiDrawList list = Build();
        for (const UiDrawCommand& c : list.commands()) out.push_back(c.source->name());
        return out;
    }
    // The one command drawn (a copy: the list is a temporary).
    UiDrawCommand Only(const UiDrawList& list) {
        EXPECT_EQ(list.commands().size(), 1u);
        // The size expectation does not stop the test, so an empty list yields a default command
        // instead of an undefined front().
        return list.commands().empty() ? UiDrawCommand{} : list.commands().front();
    }
};

TEST_F(DrawList, CanvasesBySortingOrderThenEachTreeInHierarchyOrder) {
    SceneObject* a = Panel(canvas, "A", {100, 100}, {50, 50});
    Panel(a, "A1", {10, 10}, {10, 10});
    Panel(canvas, "B", {200, 100}, {50, 50});
    SceneObject* top = MakeCanvas("Top", 2);
    Panel(top, "T", {100, 100}, {50, 50});
    SceneObject* bottom = MakeCanvas("Bottom", -1);
    Panel(bottom, "U", {100, 100}, {50, 50});
    Element(canvas, "Empty", {300, 300}, {50, 50});  // no graphic: nothing to draw
    // The canvases have orders -1, 0 and 2, which beats the order they were made in; within a
    // canvas a parent comes before its child, and the child A1 before the next sibling B.
    EXPECT_EQ(Sources(), (std::vector<std::string>{"U", "A", "A1", "B", "T"}));
}

TEST_F(DrawList, GroupAlphasMultiplyAndMasksClipTheirChildren) {
    SceneObject* outer = Element(canvas, "Outer", {540, 960}, {400, 400});
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    outer->AddComponent<RectMask>();
    SceneObject* inner = Panel(outer, "Inner", {200, 200}, {600, 100});
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    inner->GetComponent<UiImage>()->SetColor({1, 0, 0, 0.8f});
    UiDrawCommand c = Only(Build());
    // Both group alphas and the image's own multiply: 0.5 x 0.5 x 0.8 = 0.2.
    EXPECT_NEAR(std::get<UiBox>(c.shape).color.a, 0.2f, 1e-6f);
    ASSERT_TRUE(c.clip.has_value());
    // The clip is the mask's rectangle, from 540 - 200 and 960 - 200, not its overlap with the
    // child, which is 600 wide and sticks out on both sides.
    EXPECT_EQ(*c.clip, (Rect{340, 760, 400, 400}));

    inner->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    // Without the outer group, 0.5 x 0.8 = 0.4 remains.
    EXPECT_NEAR(std::get<UiBox>(Only(Build()).shape).color.a, 0.4f, 1e-6f);
    outer->GetComponent<CanvasGroup>()->SetAlpha(0);
    inner->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(false);
    // An alpha of 0 higher up removes the command altogether; it is not kept as an invisible one.
    EXPECT_TRUE(Build().empty());
}

struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    float area;  // share of the 200 x 100 rectangle
};

class ImageFill : public DrawList, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, DrawsTheFilledShare) {
    auto* image = Panel(canvas, "Bar", {500, 500}, {200, 100})->GetComponent<UiImage>();
    image->SetImageType(ImageType::Filled);
    image->SetFillMethod(GetParam().method);
    image->SetFillOrigin(GetParam().origin);
    image->SetFillAmount(GetParam().amount);
    UiDrawList list = Build();
    // An empty fill gives no command at all, so there is no shape to measure.
    if (GetParam().area == 0) {
        EXPECT_TRUE(list.empty());
        return;
    }
    UiDrawCommand c = Only(list);
    float area = 0;
    // A fill may come out as a box or as a polygon, so the area is taken from whichever the
    // variant holds. The sign of a polygon's area depends on its winding, hence the absolute
    // value.
    if (auto* box = std::get_if<UiBox>(&c.shape)) area = box->rect.width * box->rect.height;
    if (auto* polygon = std::get_if<UiPolygon>(&c.shape))
        area = std::abs(ImageGeometry::SignedArea(polygon->points));
    EXPECT_NEAR(area / 20000, GetParam().area, 1e-4f);
}

// Radial amounts are shares of the area even in this oblong. An eighth reaches from the middle of
// a side to a corner, a triangle of 100 x 50 / 2 = 2500 out of 20000; a true 45 degrees would not
// give that share.
INSTANTIATE_TEST_SUITE_P(Methods, ImageFill,
                         ::testing::Values(FillCase{FillMethod::Horizontal, 0, 0.25f, 0.25f},
                                           FillCase{FillMethod::Vertical, 1, 0.6f, 0.6f},
                                           FillCase{FillMethod::Radial360, 0, 0.125f, 0.125f},
                                           FillCase{FillMethod::Radial360, 2, 0.5f, 0.5f},
                                           FillCase{FillMethod::Radial360, 3, 0.875f, 0.875f},
                                           FillCase{FillMethod::Horizontal, 0, 0, 0},
                                           FillCase{FillMethod::Radial360, 1, 1, 1}));

TEST_F(DrawList, AHorizontalFillStartsAtItsOriginAndASpriteShowsTheSamePart) {
    auto* image = Panel(canvas, "Bar", {500, 500}, {200, 100})->GetComponent<UiImage>();
    image->SetImageType(ImageType::Filled);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.25f);
    // Origin 1 fills from the right. The bar runs from -100 to 100 about its pivot, so the last
    // quarter starts at 50.
    EXPECT_EQ(std::get<UiBox>(Only(Build()).shape).rect, (Rect{50, -50, 50, 100}));
    auto picture = std::make_shared<Sprite>();
    picture->shape = SpriteShape::Image;
    picture->pixels = std::make_shared<Image>(8, 4, Rgba8{255, 255, 255, 255});
    image->SetSprite(picture);
    UiSprite sprite = std::get<UiSprite>(Only(Build()).shape);
    EXPECT_EQ(sprite.image, picture->pixels);
    EXPECT_EQ(sprite.rect, (Rect{50, -50, 50, 100}));
    // The texture is cut like the rectangle, starting at 0.75 with a width of 0.25, so the picture
    // is revealed and not squeezed.
    EXPECT_EQ(sprite.uv, (Rect{0.75f, 0, 0.25f, 1}));
}

TEST_F(DrawList, RadialFillRunsClockwiseFromItsOrigin) {
    // Origin at the top, a quarter clockwise: the top-right quarter.
    Rect square{0, 0, 100, 100};
    std::vector<Vec2> outline = ImageGeometry::Outline(nullptr, square, 0, 0, 1);
    std::vector<Vec2> pie = ImageGeometry::RadialFill(outline, square, 0.25f, 2, true);
    // The pie starts at the centre and must include the corner (100, 100) that the sweep passes;
    // without it the quarter would be a triangle.
    EXPECT_EQ(pie, (std::vector<Vec2>{{50, 50}, {50, 100}, {100, 100}, {100, 50}}));
    std::vector<Vec2> back = ImageGeometry::RadialFill(outline, square, 0.25f, 2, false);
    // The other direction is the mirror image, through the top-left corner.
    EXPECT_EQ(back, (std::vector<Vec2>{{50, 50}, {50, 100}, {0, 100}, {0, 50}}));
}

TEST_F(DrawList, VectorSpritesTakeTheRectangleAndTheirOwnColoursTintedByTheImage) {
    auto disc = std::make_shared<Sprite>();
    disc->shape = SpriteShape::Circle;
    disc->fill = {1, 0.5f, 0, 1};
    disc->outline = {0, 0, 0, 1};
    disc->outlineWidth = 10;
    auto* image = Panel(canvas, "Disc", {500, 500}, {200, 100})->GetComponent<UiImage>();
    image->SetSprite(disc);
    image->SetColor({1, 1, 1, 0.5f});
    UiPolygon full = std::get<UiPolygon>(Only(Build()).shape);
    // The sprite's fill is multiplied by the image's colour, here halving the alpha alone.
    EXPECT_EQ(full.color, (Color{1, 0.5f, 0, 0.5f}));
    EXPECT_EQ(full.outlineWidth, 10);
    // The fill stops under the middle of the outline: an ellipse of 190 x 90.
    EXPECT_NEAR(std::abs(ImageGeometry::SignedArea(full.points)), 3.14159f * 95 * 45,
                3.14159f * 95 * 45 * 0.01f);

    image->SetImageType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillAmount(0.25f);
    UiPolygon quarter = std::get<UiPolygon>(Only(Build()).shape);
    // A partly filled shape drops its outline, so the fill is no longer drawn in by half of it and
    // uses the full radii of 100 and 50. The tolerance is one percent of the whole ellipse, as the
    // curve is made of straight pieces.
    EXPECT_EQ(quarter.outlineWidth, 0);
    EXPECT_NEAR(std::abs(ImageGeometry::SignedArea(quarter.points)), 3.14159f * 100 * 50 / 4,
                3.14159f * 100 * 50 * 0.01f);
}

TEST_F(DrawList, TextsCarryTheirLayout) {
    SceneObject* o = Element(canvas, "Title", {540, 1800}, {800, 100});
    Text* text = o->AddComponent<Text>();
    text->SetText("LEVEL 12");
    text->SetAlignment(TextAnchor::UpperRight);
    text->SetOutline(true);
    UiTextRun run = std::get<UiTextRun>(Only(Build()).shape);
    EXPECT_EQ(run.text, "LEVEL 12");
    // The rectangle is relative to the centre pivot, so the position (540, 1800) does not appear
    // in it.
    EXPECT_EQ(run.rect, (Rect{-400, -50, 800, 100}));
    EXPECT_EQ(run.alignment, TextAnchor::UpperRight);
    EXPECT_GT(run.outlineWidth, 0);
    text->SetText("");
    // An empty text adds no command, although the outline is still switched on.
    EXPECT_TRUE(Build().empty());
}

}  // namespace
