#pragma once
// The file a player shares a level in (NAME.ragfling-level): the level in the template format, the fling
// that proved it winnable and the share of random flings that win it. A file that arrives from someone
// else is outside input: it is read through the editor's strict level reader, and its proof is kept only
// as a hint, since the level is proved again before it can be shared again.
#include <optional>
#include <string>

#include "game/Editor/EditorLevel.h"
#include "game/Level/WinningFling.h"

namespace game {

struct LevelShare {
    EditorLevel level;
    std::optional<WinningFling> proof;
    float difficulty = -1;  // share of the seeded random flings that win; negative when not measured
};

class LevelShareFile {
  public:
    static constexpr const char* Extension = ".ragfling-level";
    static constexpr const char* Format = "ragfling-level";
    static constexpr int Version = 1;
    static constexpr int MaxPathPoints = 16;

    static std::string Write(const LevelShare& share);
    // False with `error` saying what was refused and where; `out` untouched then.
    static bool Read(const std::string& text, LevelShare& out, std::string& error);
};

}  // namespace game
