#pragma once
// Styles of the drag line. Stored by member name: renaming a member loses the players' unlocks.
#include "engine/reflect/EnumNames.h"

namespace game {

// Value 7 was retired and must stay free.
enum class LineType {
    Line = 0,
    Brick = 1,
    Chain = 2,
    Coil = 3,
    Grass = 4,
    Ice = 5,
    Musical = 6,
    Rainbow = 8,
    Rock = 9,
    Rope = 10
};

}  // namespace game

ENGINE_ENUM_NAMES(game::LineType, {game::LineType::Line, "Line"}, {game::LineType::Brick, "Brick"},
                  {game::LineType::Chain, "Chain"}, {game::LineType::Coil, "Coil"},
                  {game::LineType::Grass, "Grass"}, {game::LineType::Ice, "Ice"},
                  {game::LineType::Musical, "Musical"}, {game::LineType::Rainbow, "Rainbow"},
                  {game::LineType::Rock, "Rock"}, {game::LineType::Rope, "Rope"})
