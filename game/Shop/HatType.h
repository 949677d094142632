/*
 * Gives the shop its hat identifiers and the table that pairs each one with its text name, for the
 * catalogue's look-ups.
 */
#pragma once
// Hats of the ragdoll; Hat followed by N has the value N. Stored by member name: renaming a member loses
// the players' unlocks.
#include "engine/reflect/EnumNames.h"

namespace game {

// The values run from 0 to 26 without a gap. Normal is what a new ShopHatData record starts with,
// so an entry whose type was not filled in counts as Normal.
enum class HatType {
    Normal = 0,
    Hat1 = 1,
    Hat2 = 2,
    Hat3 = 3,
    Hat4 = 4,
    Hat5 = 5,
    Hat6 = 6,
    Hat7 = 7,
    Hat8 = 8,
    Hat9 = 9,
    Hat10 = 10,
    Hat11 = 11,
    Hat12 = 12,
    Hat13 = 13,
    Hat14 = 14,
    Hat15 = 15,
    Hat16 = 16,
    Hat17 = 17,
    Hat18 = 18,
    Hat19 = 19,
    Hat20 = 20,
    Hat21 = 21,
    Hat22 = 22,
    Hat23 = 23,
    Hat24 = 24,
    Hat25 = 25,
    Hat26 = 26
};

}  // namespace game

// catalogue::Locked walks this table, so a new hat needs a pair here as well as a member above:
// without one it could not turn up among the locked hats of any unlock way.
ENGINE_ENUM_NAMES(game::HatType, {game::HatType::Normal, "Normal"}, {game::HatType::Hat1, "Hat1"},
                  {game::HatType::Hat2, "Hat2"}, {game::HatType::Hat3, "Hat3"}, {game::HatType::Hat4, "Hat4"},
                  {game::HatType::Hat5, "Hat5"}, {game::HatType::Hat6, "Hat6"}, {game::HatType::Hat7, "Hat7"},
                  {game::HatType::Hat8, "Hat8"}, {game::HatType::Hat9, "Hat9"},
                  {game::HatType::Hat10, "Hat10"}, {game::HatType::Hat11, "Hat11"},
                  {game::HatType::Hat12, "Hat12"}, {game::HatType::Hat13, "Hat13"},
                  {game::HatType::Hat14, "Hat14"}, {game::HatType::Hat15, "Hat15"},
                  {game::HatType::Hat16, "Hat16"}, {game::HatType::Hat17, "Hat17"},
                  {game::HatType::Hat18, "Hat18"}, {game::HatType::Hat19, "Hat19"},
                  {game::HatType::Hat20, "Hat20"}, {game::HatType::Hat21, "Hat21"},
                  {game::HatType::Hat22, "Hat22"}, {game::HatType::Hat23, "Hat23"},
                  {game::HatType::Hat24, "Hat24"}, {game::HatType::Hat25, "Hat25"},
                  {game::HatType::Hat26, "Hat26"})
