#pragma once
// What a slot can show: a vector shape or an image, placed relative to the slot's bone.
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class AttachmentShape { Box, RoundedBox, Circle, Capsule, Polygon, Image };

struct AttachmentData {
    std::string name;
    AttachmentShape shape = AttachmentShape::Box;

    // Placement in the bone's space: offset, rotation in degrees, scale.
    Vec2 offset{};
    float rotation = 0;
    Vec2 scale{1, 1};

    // Box, rounded box, capsule and image: full width and height (an image without a size shows at its
    // sprite's size). Circle: radius. Rounded box: corner radius. Polygon: its points; an open polygon
    // is drawn as a line only (a mouth, an eyebrow).
    Vec2 size{1, 1};
    float radius = 0.5f;
    std::vector<Vec2> points;
    bool closed = true;

    // Fill (or image tint) and outline; the outline lies inside the shape's edge, and a width of 0 draws
    // none.
    Color fill = Color::White();
    Color outline = Color::Black();
    float outlineWidth = 0;

    // Image: resource path of an image sprite ("Sprites/Hat").
    std::string image;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AttachmentShape, {engine::AttachmentShape::Box, "Box"},
                  {engine::AttachmentShape::RoundedBox, "RoundedBox"},
                  {engine::AttachmentShape::Circle, "Circle"}, {engine::AttachmentShape::Capsule, "Capsule"},
                  {engine::AttachmentShape::Polygon, "Polygon"}, {engine::AttachmentShape::Image, "Image"})
