#pragma once
// The tags by which the whole game recognises the ragdoll and the dangers. Templates carry them on scene
// objects; every component that reacts to a contact compares against these.
namespace game {

class Tags {
  public:
    // Parts of the player's ragdoll in puzzle levels.
    static constexpr const char* Player = "Player";
    // Dangerous trap objects: a touch makes a joint breakable at stiffness x 800.
    static constexpr const char* Trap = "Trap";
    // Deadly objects: stiffness x 550.
    static constexpr const char* Die = "Die";
    // The third hazard: stiffness x 250 on contact, stiffness x 3 inside its trigger area.
    static constexpr const char* Heo = "Heo";
    // Trigger areas that break the ragdoll at once.
    static constexpr const char* Fire = "Fire";
    // Colliders that set off sound props.
    static constexpr const char* Audio = "Audio";
    // Fighters of the fight modes: the player's, and the bots'.
    static constexpr const char* StickMan = "StickMan";
    static constexpr const char* StickManAi = "StickManAi";
};

}  // namespace game
