/*
 * Orders colliders by what is drawn on top. Both entry points build one Entry per collider and
 * compare with OnTop: SortTopMostFirst reorders the list, while Ranks leaves it alone and returns
 * positions.
 */
#include "engine/physics/DrawOrder.h"

#include <algorithm>
#include <numeric>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct Entry {
    Collider2D* collider;
    DrawOrderKey key;
    std::vector<int> path;  // sibling indices from the root: later in depth-first order is drawn later
};

// Collected from the leaf up, then reversed: child 2 of root 1 gives {1, 2}.
std::vector<int> HierarchyPath(const Transform* t) {
    std::vector<int> path;
    for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

bool OnTop(const Entry& x, const Entry& y) {
    // The smaller z is on top; for layer, order and path the larger is.
    if (x.key.z != y.key.z) return x.key.z < y.key.z;
    if (x.key.sortingLayer != y.key.sortingLayer) return x.key.sortingLayer > y.key.sortingLayer;
    if (x.key.sortingOrder != y.key.sortingOrder) return x.key.sortingOrder > y.key.sortingOrder;
    // Compared element by element, so a child {1, 2} lies above its parent {1}. Colliders on one
    // object tie here and fall to their ids.
    if (x.path != y.path) return x.path > y.path;
    return x.collider->physicsId() < y.collider->physicsId();
}

std::vector<Entry> EntriesOf(const std::vector<Collider2D*>& colliders, const DrawOrderProvider& provider) {
    std::vector<Entry> entries;
    entries.reserve(colliders.size());
    for (Collider2D* c : colliders)
        entries.push_back(
            {c, provider ? provider(*c) : DrawOrder::DefaultKey(*c), HierarchyPath(c->transform())});
    return entries;
}

}  // namespace

DrawOrderKey DrawOrder::DefaultKey(const Collider2D& collider) {
    return {collider.transform()->position().z, 0, 0};
}

void DrawOrder::SortTopMostFirst(std::vector<Collider2D*>& colliders, const DrawOrderProvider& provider) {
    if (colliders.size() < 2) return;
    std::vector<Entry> entries = EntriesOf(colliders, provider);
    std::sort(entries.begin(), entries.end(), OnTop);
    for (size_t i = 0; i < entries.size(); ++i) colliders[i] = entries[i].collider;
}

std::vector<int> DrawOrder::Ranks(const std::vector<Collider2D*>& colliders,
                                  const DrawOrderProvider& provider) {
    std::vector<Entry> entries = EntriesOf(colliders, provider);
    std::vector<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int i, int j) { return OnTop(entries[i], entries[j]); });
    std::vector<int> ranks(entries.size());
    // Inverts the permutation: order {2, 0, 1} gives ranks {1, 2, 0}, with 0 as topmost.
    for (size_t r = 0; r < order.size(); ++r) ranks[order[r]] = static_cast<int>(r);
    return ranks;
}

}  // namespace engine
