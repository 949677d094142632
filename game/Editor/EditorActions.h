#pragma once
// The editing actions, each a change to the level that the history then records. Values are kept inside
// the level's limits and rounded as the level file stores them, so a saved level reads back equal. Each
// returns false (changing nothing) when the action does not apply.
#include <string>
#include <string_view>

#include "game/Editor/EditorLevel.h"

namespace game {

struct EditorGrid {
    bool on = true;
    float step = 0.25f;

    engine::Vec2 Snap(engine::Vec2 p) const;
};

class EditorActions {
  public:
    // The new piece's uid, or 0 for an unknown kind, a second stickman or a full level.
    static int Place(EditorLevel& level, std::string_view kind, engine::Vec2 at);
    static bool Move(EditorLevel& level, int uid, engine::Vec2 to);
    static bool Rotate(EditorLevel& level, int uid, float degrees);
    // Template pieces that scale take a scale; blocks take a new size.
    static bool Scale(EditorLevel& level, int uid, engine::Vec2 scale);
    static bool Resize(EditorLevel& level, int uid, engine::Vec2 size);
    static bool Delete(EditorLevel& level, int uid);
    // Links a piece that takes a partner (a switch, a rope) to another piece; `to` 0 unlinks.
    static bool Link(EditorLevel& level, int from, int to);
    static bool SetTheme(EditorLevel& level, const std::string& theme);
};

}  // namespace game
