/*
 * Keeps each transform's local placement as the source of truth and derives its world placement
 * lazily. Setters change local values and mark the subtree dirty; world getters call UpdateWorld,
 * which first brings the ancestors up to date and then combines the parent's result with the local
 * one. World setters go the other way, converting through the parent's inverse into local values.
 * Two rules make the marking cheap: below a dirty transform everything is dirty, and subtreeDirty_
 * means no child has been recomputed since it was last marked.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// One counter shared by all transforms, so each move gets a fresh stamp. Descendants that move
// along do not get one.
uint32_t gMoveStamps = 0;
}  // namespace

void Transform::MarkWorldDirty() {
    moveStamp_ = ++gMoveStamps;
    MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
    // Already dirty means the descendants are dirty too, since UpdateWorld cannot clean a child
    // without cleaning its parent first.
    if (worldDirty_) return;
    worldDirty_ = true;
    // A parent that is moved and read repeatedly, while its children are not read, stops here: the
    // children are still dirty from the first move.
    if (subtreeDirty_) return;
    for (Transform* child : children_) child->MarkSubtreeDirty();
    subtreeDirty_ = true;
}

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    Affine2 local = Affine2::Compose(localPosition_.xy(), localRotation_, localMirrored_, localScale_.xy());
    if (parent_) {
        parent_->UpdateWorld();
        world_ = parent_->world_ * local;
        // Depth is kept beside the 2D matrix: parent depth 2 and depth scale 3 with local z 4 give
        // 2 + 4 * 3 = 14.
        worldZ_ = parent_->worldZ_ + localPosition_.z * parent_->worldScaleZ_;
        worldScaleZ_ = parent_->worldScaleZ_ * localScale_.z;
        // Under a mirroring half-turn the parent's rotation reads the other way round.
        worldRotation_ =
            localRotation_ + (localMirrored_ ? -parent_->worldRotation_ : parent_->worldRotation_);
        // Two mirrors cancel out, hence the comparison.
        worldMirrored_ = parent_->worldMirrored_ != localMirrored_;
    } else {
        world_ = local;
        worldZ_ = localPosition_.z;
        worldScaleZ_ = localScale_.z;
        worldRotation_ = localRotation_;
        worldMirrored_ = localMirrored_;
    }
    worldDirty_ = false;
    // This child is clean now. Without the reset, the parent's next move would skip it and leave
    // its world placement stale.
    if (parent_) parent_->subtreeDirty_ = false;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkWorldDirty();
}

void Transform::SetLocalMirrored(bool mirrored) {
    localMirrored_ = mirrored;
    MarkWorldDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkWorldDirty();
}

const Affine2& Transform::LocalToWorld() const {
    UpdateWorld();
    return world_;
}

Vec3 Transform::position() const {
    UpdateWorld();
    return {world_.tx, world_.ty, worldZ_};
}

void Transform::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    parent_->UpdateWorld();
    Vec2 local = parent_->world_.Inverse().Apply(p.xy());
    // A parent depth scale of 0 cannot be divided out, so 1 stands in and keeps the local z
    // finite.
    float sz = parent_->worldScaleZ_ != 0 ? parent_->worldScaleZ_ : 1.f;
    SetLocalPosition({local.x, local.y, (p.z - parent_->worldZ_) / sz});
}

float Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(float degrees) {
    if (!parent_) {
        SetLocalRotation(degrees);
        return;
    }
    float parentRotation = parent_->rotation();
    // Solves UpdateWorld's sum for the local angle. With the parent at 30 and this one mirrored,
    // world -20 gives -20 + 30 = 10, and UpdateWorld returns 10 - 30 = -20.
    SetLocalRotation(degrees - (localMirrored_ ? -parentRotation : parentRotation));
}

void Transform::SetPositionAndRotation(Vec2 position, float degrees) {
    if (!parent_) {
        localPosition_ = {position.x, position.y, localPosition_.z};
        localRotation_ = degrees;
        MarkWorldDirty();
        return;
    }
    parent_->UpdateWorld();
    // The same arithmetic as SetRotation then SetPosition, so the pose comes out to the bit.
    float worldZ = worldDirty_ ? parent_->worldZ_ + localPosition_.z * parent_->worldScaleZ_ : worldZ_;
    // The parent was just updated, so its fields are read directly; this transform's own matrix
    // need not be rebuilt to keep its depth.
    float parentRotation = parent_->worldRotation_;
    localRotation_ = degrees - (localMirrored_ ? -parentRotation : parentRotation);
    Vec2 local = parent_->world_.Inverse().Apply(position);
    float sz = parent_->worldScaleZ_ != 0 ? parent_->worldScaleZ_ : 1.f;
    localPosition_ = {local.x, local.y, (worldZ - parent_->worldZ_) / sz};
    // A single mark covers both changes, so the move takes one stamp.
    MarkWorldDirty();
}

bool Transform::mirrored() const {
    // Read up the chain rather than recomputing this transform's placement.
    return parent_ ? parent_->mirrored() != localMirrored_ : localMirrored_;
}

Vec3 Transform::lossyScale() const {
    UpdateWorld();
    // Lengths of the matrix columns, so x and y come out without a sign, while z keeps its own.
    float sx = std::sqrt(world_.a * world_.a + world_.b * world_.b);
    float sy = std::sqrt(world_.c * world_.c + world_.d * world_.d);
    return {sx, sy, worldScaleZ_};
}

Vec2 Transform::TransformDirection(Vec2 local) const {
    float r = rotation() * 3.14159265358979f / 180.f;
    Vec2 v{std::cos(r) * local.x - std::sin(r) * local.y, std::sin(r) * local.x + std::cos(r) * local.y};
    // Scale plays no part here. At rotation 0, a local (1, 0) becomes (-1, 0) when mirrored.
    return mirrored() ? Vec2{-v.x, v.y} : v;
}

Vec2 Transform::right() const {
    return LocalToWorld().ApplyVector({1, 0}).Normalized();
}
Vec2 Transform::up() const {
    return LocalToWorld().ApplyVector({0, 1}).Normalized();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Leaves the transform in neither a child list nor the roots; SetParent must list it again right
// after.
void Transform::DetachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (gameObject()) {
        gameObject()->scene().RemoveRoot(this);
    }
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent.
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // The world pose and active state must be read before detaching, while parent_ still leads to
    // the old ancestors.
    Vec3 worldPos = position();
    float worldRot = rotation();
    bool worldMirror = mirrored();
    Vec3 worldScale = lossyScale();
    bool wasActive = gameObject()->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(this);
    else
        gameObject()->scene().AddRoot(this);
    if (keepWorld) {
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        bool parentMirror = newParent && newParent->mirrored();
        // Must be set before SetRotation, which reads it to pick the sign of the parent's angle.
        localMirrored_ = worldMirror != parentMirror;
        // Divided axis by axis: world scale 6 under a parent of 2 becomes local 3.
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
        MarkWorldDirty();
        SetRotation(worldRot);
        SetPosition(worldPos);
    } else {
        MarkWorldDirty();
    }
    // Comes last, so callbacks it triggers see the final parent and pose.
    gameObject()->OnHierarchyActiveMaybeChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings = parent_ ? parent_->children_ : gameObject()->scene().Roots();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = parent_ ? parent_->children_ : gameObject()->scene().MutableRoots();
    std::erase(siblings, this);
    // Clamped after the removal: moving A in [A, B, C] to index 5 leaves [B, C], clamps to 2 and
    // gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        // The first child with the name wins, with no backtracking: given two children A, "A/B"
        // returns null if just the second one has a B.
        for (Transform* child : at->children_)
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

}  // namespace engine
