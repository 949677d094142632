/*
 * Draws sprites through a scene fixture and checks single pixels of the rendered image, addressed
 * by world position. A drawing test adds a sprite, renders with Frame and reads colours with At;
 * an image is a snapshot, so a test that changes the renderer must render again before it looks.
 * The loading tests write files into a temporary folder that serves as the asset root, so
 * Sprite::Load finds them by relative name. The tween test draws nothing and checks the renderer's
 * colour field directly.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>

#include "engine/render/AssetFiles.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderSceneFixture.h"
#include "engine/tween/TweenTargets.h"

using namespace engine;
using engine::test::RenderSceneTest;
using engine::test::ShapeSprite;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};

// A folder of assets for one test, made the asset root while it lives.
class TempAssets {
  public:
    // The process id keeps test processes that run side by side out of each other's files. Two
    // instances alive in one process would share the folder, and the first one destroyed would
    // delete it for both.
    TempAssets()
        : root_(std::filesystem::temp_directory_path() / ("ragfling_assets_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "Sprites");
        // Must be read before the root is replaced, or the destructor would have nothing to
        // restore.
        previous_ = Resources::AssetsRoot();
        Resources::SetAssetsRoot(root_.string());
    }
    ~TempAssets() {
        Resources::SetAssetsRoot(previous_);
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a test loads it. It does not create folders: only Sprites exists.
        std::ofstream(root_ / relative) << text;
    }
    std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

  private:
    std::filesystem::path root_;
    std::string previous_;
};

}  // namespace

TEST_F(RenderSceneTest, OutlinesSitInsideTheShapeEdge) {
    AddSprite("Ball", ShapeSprite(SpriteShape::Circle, {4, 4}, Color::White(), Color::Red(), 0.5f), {0, 0});
    Image frame = Frame();
    EXPECT_EQ(At(frame, {0, 0}), kWhite);
    // The radius is 2 and the outline 0.5 wide, so red covers distances 1.5 to 2 and 1.76 falls
    // near the middle of that band.
    EXPECT_EQ(At(frame, {1.76f, 0}), kRed);                          // within the outer half unit
    EXPECT_EQ(At(frame, {2.1f, 0}), Rgba8::FromColor(kBackground));  // the edge stays at radius 2
}

TEST_F(RenderSceneTest, FlipAndSizeChangeTheDrawnShape) {
    // A right triangle with its corner at the bottom-left; flipX moves the corner to the right.
    SpritePtr wedge = ShapeSprite(SpriteShape::Polygon, {}, Color::Red());
    // The points span -1 to 1 on both axes, which matches the size of 2 by 2 set next, so the
    // shape is first drawn unscaled.
    std::const_pointer_cast<Sprite>(wedge)->points = {{-1, -1}, {1, -1}, {-1, 1}};
    std::const_pointer_cast<Sprite>(wedge)->size = {2, 2};
    SpriteRenderer* renderer = AddSprite("Wedge", wedge, {0, 0});
    Image frame = Frame();
    // The slanted side is the line x + y = 0. Here the sum is -0.2, inside the triangle; at (0.8,
    // 0.6) it is 1.4, outside.
    EXPECT_EQ(At(frame, {-0.8f, 0.6f}), kRed);
    EXPECT_NE(At(frame, {0.8f, 0.6f}), kRed);
    renderer->flipX = true;
    frame = Frame();
    EXPECT_NE(At(frame, {-0.8f, 0.6f}), kRed);
    EXPECT_EQ(At(frame, {0.8f, 0.6f}), kRed);
    renderer->size = {4, 4};  // scales the points
    frame = Frame();
    // The flip is still on, so the corner at (1, -1) moves out to (2, -2). This point is red only
    // if the points were doubled.
    EXPECT_EQ(At(frame, {1.8f, -1.8f}), kRed);
}

TEST_F(RenderSceneTest, TintMultipliesTheSpriteColours) {
    SpriteRenderer* renderer =
        AddSprite("Box", ShapeSprite(SpriteShape::RoundedBox, {3, 2}, Color::White()), {0, 0});
    renderer->color = Color(0, 1, 0, 0.5f);
    Rgba8 centre = At(Frame(), {0, 0});
    EXPECT_EQ(centre.r, 13);  // half of the background's 0.1 red stays
    // Half-opaque green gives 127.5, and the half of the background that stays supplies the
    // remaining 12 or so.
    EXPECT_NEAR(centre.g, 140, 1);
}

TEST_F(RenderSceneTest, SpritesLoadFromJsonAndPngAssets) {
    TempAssets assets;
    assets.Write("Sprites/Pill.json", R"({"shape": "Capsule", "size": [4, 1], "fill": "#ff0000"})");
    Image pixels(20, 20, {0, 0, 255, 255});
    ASSERT_TRUE(ImageIO::SavePng(assets.Path("Sprites/Tile.png"), pixels));
    SpritePtr pill = Sprite::Load("Sprites/Pill");
    SpritePtr tile = Sprite::Load("Sprites/Tile");
    ASSERT_TRUE(pill && tile);
    EXPECT_EQ(pill->shape, SpriteShape::Capsule);
    EXPECT_EQ(tile->shape, SpriteShape::Image);
    EXPECT_EQ(tile->size, (Vec2{0.2f, 0.2f}));      // 100 pixels per unit
    // Compares pointers, so the second load has to return the same object, not an equal copy.
    EXPECT_EQ(Sprite::Load("Sprites/Pill"), pill);  // cached
    AddSprite("Pill", pill, {0, 2});
    SpriteRenderer* image = AddSprite("Tile", tile, {0, -2});
    // At its own size of 0.2 the tile would reach only 0.1 from its centre and miss the point
    // probed below, which is 0.5 away on each axis.
    image->size = {2, 2};
    Image frame = Frame();
    EXPECT_EQ(At(frame, {1.5f, 2}), kRed);
    EXPECT_EQ(At(frame, {0.5f, -1.5f}), (Rgba8{0, 0, 255, 255}));
}

TEST_F(RenderSceneTest, BadSpriteFilesAreLoggedWithTheirPath) {
    TempAssets assets;
    // Two mistakes in one file: both must be reported, so reading has to go on after the first.
    assets.Write("Sprites/Typo.json", R"({"shape": "Circel", "colour": "#fff"})");
    assets.Write("Sprites/Broken.json", "{ not json");
    EXPECT_EQ(Sprite::Load("Sprites/Typo"), nullptr);
    EXPECT_TRUE(harness.log().Contains("Typo.json at /shape: expected one of Box, RoundedBox"));
    EXPECT_TRUE(harness.log().Contains("Typo.json at /colour: expected a field of"));
    EXPECT_EQ(Sprite::Load("Sprites/Broken"), nullptr);
    EXPECT_TRUE(harness.log().Contains("Broken.json: expected a JSON document"));
    EXPECT_EQ(Sprite::Load("Sprites/Missing"), nullptr);
    EXPECT_TRUE(harness.log().Contains("Sprite \"Sprites/Missing\": expected"));
    // A path that climbs out of the root gets its own message, different from the one for a
    // missing sprite.
    EXPECT_EQ(Sprite::Load("../outside"), nullptr);
    EXPECT_TRUE(harness.log().Contains("inside the assets folder"));
}

TEST_F(RenderSceneTest, DesignerTweensReachRendererColours) {
    SpriteRenderer* renderer =
        AddSprite("Box", ShapeSprite(SpriteShape::Box, {1, 1}, Color::White()), {0, 0});
    TweenAccess<float> alpha = TweenTargets::Resolve<float>(TweenKind::Fade, *renderer->gameObject());
    ASSERT_TRUE(alpha);
    // The setter writes straight into the renderer's field, so no frame has to run before the
    // check.
    alpha.set(0.25f);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.25f);
    TweenAccess<Color> colour = TweenTargets::Resolve<Color>(TweenKind::Color, *renderer->gameObject());
    ASSERT_TRUE(colour);
    colour.set(Color::Red());
    EXPECT_EQ(renderer->color, Color::Red());
}
