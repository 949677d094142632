#pragma once
// What the user interface asks the renderer to draw, in order, bottom first. Every command carries the
// mapping from the element's own units to screen pixels (origin bottom left) and an optional clip
// rectangle in screen pixels; shapes are given in the element's units, so a rotated or scaled element
// simply composes.
#include <memory>
#include <optional>
#include <span>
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

// A list kept from frame to frame reuses its commands: Clear keeps them, and the next frame's commands
// are built into them, so a steady screen's list (its polygons' points, its texts) allocates nothing. A
// command that changes kind hands its buffers to the list's spares for the next one that needs them, so
// a scrolling list, whose commands shift from frame to frame, settles too.
class UiDrawList {
  public:
    void Add(UiDrawCommand command) { Next() = std::move(command); }
    // The next command with base's placement, holding a shape of type Shape: the one the command held
    // the frame before when it was of that type (its buffers kept, every field to be set by the caller).
    template <class Shape>
    Shape& Add(const UiDrawCommand& base) {
        UiDrawCommand& command = Next();
        command.toScreen = base.toScreen;
        command.clip = base.clip;
        command.source = base.source;
        if (!std::holds_alternative<Shape>(command.shape)) {
            Spare(command.shape);
            Reuse(command.shape.template emplace<Shape>());
        }
        return std::get<Shape>(command.shape);
    }
    // Takes back the last command added.
    void DropLast() { --size_; }
    std::span<const UiDrawCommand> commands() const { return {commands_.data(), size_}; }
    void Clear() { size_ = 0; }
    bool empty() const { return size_ == 0; }

  private:
    UiDrawCommand& Next() {
        if (size_ == commands_.size()) commands_.emplace_back();
        return commands_[size_++];
    }
    void Spare(decltype(UiDrawCommand::shape)& shape) {
        if (auto* p = std::get_if<UiPolygon>(&shape)) spareVectors_.push_back(std::move(p->points));
        if (auto* s = std::get_if<UiSprite>(&shape)) spareVectors_.push_back(std::move(s->fan));
        if (auto* t = std::get_if<UiTextRun>(&shape)) {
            spareStrings_.push_back(std::move(t->text));
            spareStrings_.push_back(std::move(t->font));
        }
    }
    void Reuse(UiBox&) {}
    void Reuse(UiPolygon& p) { Take(spareVectors_, p.points); }
    void Reuse(UiSprite& s) { Take(spareVectors_, s.fan); }
    void Reuse(UiTextRun& t) {
        Take(spareStrings_, t.text);
        Take(spareStrings_, t.font);
    }
    template <class T>
    static void Take(std::vector<T>& spares, T& into) {
        if (spares.empty()) return;
        into = std::move(spares.back());
        spares.pop_back();
        into.clear();
    }

    std::vector<UiDrawCommand> commands_;
    size_t size_ = 0;
    std::vector<std::vector<Vec2>> spareVectors_;
    std::vector<std::string> spareStrings_;
};

}  // namespace engine
