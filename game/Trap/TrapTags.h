#pragma once
// The collider tags the traps react to (the ragdoll's parts, the hazards, fire).
namespace game::TrapTags {

inline constexpr const char* Player = "Player";
inline constexpr const char* Trap = "Trap";
inline constexpr const char* Die = "Die";
inline constexpr const char* Heo = "Heo";
inline constexpr const char* Fire = "Fire";

}  // namespace game::TrapTags
