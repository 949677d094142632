#pragma once
// Placement of a scene object: local position, rotation in degrees about z, an optional half-turn about y
// (mirrors the object, used to flip sprites) and scale; parent and children. The world placement is cached
// and recomputed when the object or an ancestor moves.
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Affine2.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform final : public Component {
  public:
    // Local placement.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees);
    bool localMirrored() const { return localMirrored_; }  // half-turn about y
    void SetLocalMirrored(bool mirrored);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World placement.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotation() const;  // degrees about z
    void SetRotation(float degrees);
    // World x, y and rotation in one change (world z kept), as physics writes a body's pose back.
    void SetPositionAndRotation(Vec2 position, float degrees);
    bool mirrored() const;
    Vec3 lossyScale() const;

    const Affine2& LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    Vec2 TransformDirection(Vec2 local) const;
    // The object's x and y axes in world space (unit length).
    Vec2 right() const;
    Vec2 up() const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // keepWorld: keep the world placement (default), else keep the local values.
    void SetParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Room for `count` more children than it has now.
    void MakeRoomForChildren(size_t count) { children_.reserve(children_.size() + count); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Transform* Find(const std::string& path) const;  // "A/B/C" among descendants
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;

    // Differs from the last value read whenever the world placement changed since (by this object or an
    // ancestor): lets systems such as physics notice that game code moved an object.
    uint32_t worldVersion() const {
        uint32_t version = moveStamp_;
        for (const Transform* t = parent_; t; t = t->parent_)
            version = t->moveStamp_ > version ? t->moveStamp_ : version;
        return version;
    }

  private:
    friend class SceneObject;
    friend class Scene;
    void MarkWorldDirty();
    void MarkSubtreeDirty();
    void UpdateWorld() const;
    void DetachFromParent();

    // What physics reads and writes for every body each step comes first, in as few cache lines as may be.
    Transform* parent_ = nullptr;
    // When this transform last moved, from one counter for all: the latest stamp along the parent chain
    // changes whenever the world placement does, without recomputing it.
    uint32_t moveStamp_ = 0;
    // A dirty transform's descendants are all dirty too, so marking stops at a dirty one.
    mutable bool worldDirty_ = true;
    // Every descendant is dirty (none was recomputed since this one marked them): marking this one
    // need not visit them, so a body whose children nobody reads costs one write per step.
    mutable bool subtreeDirty_ = false;
    bool localMirrored_ = false;
    mutable bool worldMirrored_ = false;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    mutable float worldZ_ = 0, worldScaleZ_ = 1, worldRotation_ = 0;
    mutable Affine2 world_;

    Vec3 localScale_{1, 1, 1};
    std::vector<Transform*> children_;
};

}  // namespace engine
