#pragma once
// What the user interface asks the renderer to draw, in order, bottom first. Every command carries the
// mapping from the element's own units to screen pixels (origin bottom left) and an optional clip
// rectangle in screen pixels; shapes are given in the element's units, so a rotated or scaled element
// simply composes.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Affine2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class SceneObject;
class Image;

// A filled rectangle, with rounded corners when cornerRadius > 0.
struct UiBox {
    Rect rect;
    Color color;
    float cornerRadius = 0;
};

// A filled simple polygon (concave allowed), with an optional outline along it. An open one (closed =
// false) is a line only: its outline from the first point to the last, with no fill.
struct UiPolygon {
    std::vector<Vec2> points;
    Color color;
    float outlineWidth = 0;
    Color outlineColor;
    bool closed = true;
};

// A picture stretched over rect, showing the part uv of it ((0, 0) is the picture's top left). When fan
// is not empty, only that polygon of the rect is drawn: a fan around its first point, with texture
// coordinates following the rect.
struct UiSprite {
    std::shared_ptr<const Image> image;
    Rect rect;
    Rect uv{0, 0, 1, 1};
    Color color;
    std::vector<Vec2> fan;
};

struct UiTextRun {
    std::string text;
    std::string font;
    float size = 32;
    Rect rect;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    Color color;
    float outlineWidth = 0;  // 0: no outline
    Color outlineColor;
};

struct UiDrawCommand {
    Affine2 toScreen;
    std::optional<Rect> clip;
    const SceneObject* source = nullptr;
    std::variant<UiBox, UiPolygon, UiSprite, UiTextRun> shape;
};

class UiDrawList {
  public:
    void Add(UiDrawCommand command) { commands_.push_back(std::move(command)); }
    const std::vector<UiDrawCommand>& commands() const { return commands_; }
    void Clear() { commands_.clear(); }
    bool empty() const { return commands_.empty(); }

  private:
    std::vector<UiDrawCommand> commands_;
};

}  // namespace engine
