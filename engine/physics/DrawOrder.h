#pragma once
// Which collider the player sees on top, for queries that pick "the top-most one". Nearer the camera
// (lower world z) wins, then the higher sorting layer and order, then the one later in the hierarchy
// (drawn later); the lower physicsId breaks the last ties. The renderer can supply the real sort key of
// each collider's object through a provider; without one, z is the object's world z and orders are 0.
#include <functional>
#include <vector>

namespace engine {

class Collider2D;

struct DrawOrderKey {
    float z = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

using DrawOrderProvider = std::function<DrawOrderKey(const Collider2D&)>;

class DrawOrder {
  public:
    static DrawOrderKey DefaultKey(const Collider2D& collider);
    // Top-most first.
    static void SortTopMostFirst(std::vector<Collider2D*>& colliders, const DrawOrderProvider& provider);
    // Ranks (0 = top-most) for each collider, in input order; used to break distance ties of ray hits.
    static std::vector<int> Ranks(const std::vector<Collider2D*>& colliders,
                                  const DrawOrderProvider& provider);
};

}  // namespace engine
