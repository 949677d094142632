#pragma once
// Shared by an owner and whoever must not outlive it unknowingly: the owner clears `alive` when it dies,
// and holders of the token see it without keeping the owner.
namespace engine {

struct LifeToken {
    bool alive = true;
};

}  // namespace engine
