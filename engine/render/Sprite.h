#pragma once
// A sprite asset: a vector shape (box, rounded box, circle, capsule, polygon) with fill and outline, or an
// image. "Sprites/Ball" is assets/Sprites/Ball.json (a vector sprite, or an image with its scale) or
// assets/Sprites/Ball.png (an image at 100 pixels per unit). Sizes are in world units, centred on the
// object's origin.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/Image.h"

namespace engine {

enum class SpriteShape { Box, RoundedBox, Circle, Capsule, Polygon, Image };

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

struct Sprite {
    std::string name;  // resource path
    SpriteShape shape = SpriteShape::Box;
    // Zero: 1 x 1 for shapes, the points' bounds for polygons, pixels / pixelsPerUnit for images.
    Vec2 size;
    float radius = 0.1f;       // corners of a rounded box
    std::vector<Vec2> points;  // polygon outline around the origin, any winding; drawn scaled to size
    Color fill = Color::White();
    Color outline = Color::Black();
    float outlineWidth = 0;  // drawn inside the shape's edge
    std::string image;       // resource path of the PNG of an image sprite
    float pixelsPerUnit = 100;
    std::shared_ptr<const Image> pixels;  // loaded image

    // Cached by path. Null, logged once, when neither file exists or the file is wrong.
    static SpritePtr Load(const std::string& resourcePath);
    // Loads a sprite from a JSON file outside the cache (tools and tests).
    static SpritePtr LoadFile(const std::string& file, const std::string& name);

    template <class F>
    static void Describe(F& f) {
        f.Field("shape", &Sprite::shape);
        f.Field("size", &Sprite::size);
        f.Field("radius", &Sprite::radius);
        f.Field("points", &Sprite::points);
        f.Field("fill", &Sprite::fill);
        f.Field("outline", &Sprite::outline);
        f.Field("outlineWidth", &Sprite::outlineWidth);
        f.Field("image", &Sprite::image);
        f.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    }
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SpriteShape, {engine::SpriteShape::Box, "Box"},
                  {engine::SpriteShape::RoundedBox, "RoundedBox"}, {engine::SpriteShape::Circle, "Circle"},
                  {engine::SpriteShape::Capsule, "Capsule"}, {engine::SpriteShape::Polygon, "Polygon"},
                  {engine::SpriteShape::Image, "Image"})
