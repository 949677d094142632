#pragma once
// The furniture groups of the two rooms (each room shows one item of a group at a time) and how an item is
// paid for. Stored lists hold item IDs, the analytics event names the group by its member name.
#include "engine/reflect/EnumNames.h"

namespace game {

enum class RoomGroup {
    Window = 0,
    Sofa = 1,
    Table = 2,
    Shelf = 3,
    Tivi = 4,
    Carpet = 5,
    Pet = 6,
    Wall = 7,
    Bathtub = 8,
    Washstand = 9,
    Shower = 10,
};

enum class RoomUnlockType { Coin = 0, Video = 1 };

}  // namespace game

ENGINE_ENUM_NAMES(game::RoomGroup, {game::RoomGroup::Window, "Window"}, {game::RoomGroup::Sofa, "Sofa"},
                  {game::RoomGroup::Table, "Table"}, {game::RoomGroup::Shelf, "Shelf"},
                  {game::RoomGroup::Tivi, "Tivi"}, {game::RoomGroup::Carpet, "Carpet"},
                  {game::RoomGroup::Pet, "Pet"}, {game::RoomGroup::Wall, "Wall"},
                  {game::RoomGroup::Bathtub, "Bathtub"}, {game::RoomGroup::Washstand, "Washstand"},
                  {game::RoomGroup::Shower, "Shower"})
ENGINE_ENUM_NAMES(game::RoomUnlockType, {game::RoomUnlockType::Coin, "Coin"},
                  {game::RoomUnlockType::Video, "Video"})
