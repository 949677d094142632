#pragma once
// Between the editor's level and the shipped level template format (the JSON every level of the game is
// made of), so an edited level is played, saved and shared as the game's own levels are. Reading is for
// files from outside too (a shared level someone sends): it accepts only the shape the editor writes,
// pieces of the palette and values inside the limits below, and says exactly what it refused.
#include <cstddef>
#include <string>

#include "game/Editor/EditorLevel.h"

namespace game {

struct EditorLimits {
    static constexpr std::size_t MaxBytes = 256 * 1024;
    static constexpr int MaxDepth = 24;
    static constexpr int MaxPieces = 150;
    static constexpr std::size_t MaxNameLength = 40;
    // Level bounds, in world units around the view's centre (the 9:16 view spans about ±2.8 by ±5).
    static constexpr float MaxX = 4.5f;
    static constexpr float MaxY = 7.5f;
    static constexpr float MinScale = 0.25f;
    static constexpr float MaxScale = 4;
    static constexpr float MinBlock = 0.1f;
    static constexpr float MaxBlock = 12;
};

class EditorLevelCodec {
  public:
    // The level as template JSON text, ready for the template parser or a file.
    static std::string ToTemplate(const EditorLevel& level);
    // Reads template JSON text back; false with `error` naming the JSON path and what was expected, and
    // `out` untouched.
    static bool FromTemplate(const std::string& text, EditorLevel& out, std::string& error);
    // Whether text from outside is small and shallow enough to parse at all; `error` says why not.
    static bool CheckOutsideText(const std::string& text, std::string& error);
    // A player's name for a level: printable, trimmed, at most MaxNameLength characters; empty when
    // nothing printable is left.
    static std::string CleanName(const std::string& name);
};

}  // namespace game
