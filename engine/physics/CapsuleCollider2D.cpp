/*
 * Splits the capsule into a rectangle and two end circles, or a single circle when no straight
 * part remains; both setters rebuild.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeSink.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider2D)

void CapsuleCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Rebuild();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    Rebuild();
}

void CapsuleCollider2D::BuildShape(ShapeSink& sink) const {
    // Work in scaled units so that a stretched capsule keeps round ends.
    Vec2 s = sink.scale();
    Vec2 size{std::fabs(size_.x) * s.x, std::fabs(size_.y) * s.y};
    Vec2 centre{offset().x * s.x, offset().y * s.y};
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float across = vertical ? size.x : size.y;
    float along = vertical ? size.y : size.x;
    float radius = across / 2;
    // An upright (0.5, 1) at scale 1 has radius 0.25 and half 0.25, so its tips reach 0.5 from the
    // centre.
    float half = std::max(0.f, along / 2 - radius);  // half length of the straight part
    if (half <= 0) {
        // The smaller extent decides: upright, 2 wide and 1 high gives radius 0.5.
        sink.Circle(centre, std::min(across, along) / 2, true);
        return;
    }
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
    Vec2 a = centre - axis * half, b = centre + axis * half;
    // The rectangle stops at the circle centres, since full length would square off the ends.
    const Vec2 corners[] = {a - side * radius, a + side * radius, b + side * radius, b - side * radius};
    sink.Polygon(corners, true);
    sink.Circle(a, radius, true);
    sink.Circle(b, radius, true);
}

}  // namespace engine
