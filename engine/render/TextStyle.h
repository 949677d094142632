#pragma once
// How a text is drawn: font, size, colour, where it sits relative to its anchor point, wrapping and an
// optional outline. Lengths are in the drawing's local units.
#include <string>

#include "engine/core/Vector.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/FontLibrary.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font = FontLibrary::kDefaultFont;
    float size = 32;  // height of the font's em
    Color color = Color::White();
    TextAlign align = TextAlign::Center;  // the anchor is the lines' left edge, centre or right edge
    TextVerticalAlign vertical = TextVerticalAlign::Middle;  // the block's top, middle or bottom
    float wrapWidth = 0;                                     // 0: no wrapping
    float lineSpacing = 1;                                   // multiple of the font's line height
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TextAlign, {engine::TextAlign::Left, "Left"}, {engine::TextAlign::Center, "Center"},
                  {engine::TextAlign::Right, "Right"})
ENGINE_ENUM_NAMES(engine::TextVerticalAlign, {engine::TextVerticalAlign::Top, "Top"},
                  {engine::TextVerticalAlign::Middle, "Middle"},
                  {engine::TextVerticalAlign::Bottom, "Bottom"})
