#pragma once
// A skeleton shown on a scene object, animated by an AnimationState that advances with the scaled frame
// time times `timeScale` in Update. The skeleton's units are the object's local units. In the world it
// draws itself like any renderer (sorting order, then hierarchy order); a user-interface canvas draws it
// with SkeletonDrawer in canvas units.
//
// Names that are not in the skeleton data (animations, skins, slots, attachments) are reported as one
// error line per name and component, and the call changes nothing.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Renderer.h"
#include "engine/resources/AssetRef.h"

namespace engine {

class SkeletonAnimation : public Renderer {
  public:
    AssetRef<const SkeletonData> skeletonData;  // e.g. "Skeletons/Head"
    std::string initialSkin;                    // empty: the default skin
    std::string initialAnimation;               // played on track 0 once the data is loaded; empty: none
    bool loop = true;                           // whether initialAnimation loops
    float timeScale = 1;                        // 0 freezes the pose
    Color color = Color::White();               // tint of the whole skeleton

    template <class F>
    static void Describe(F& f) {
        Renderer::Describe(f);
        f.Field("skeletonData", &SkeletonAnimation::skeletonData);
        f.Field("initialSkin", &SkeletonAnimation::initialSkin);
        f.Field("initialAnimation", &SkeletonAnimation::initialAnimation);
        f.Field("loop", &SkeletonAnimation::loop);
        f.Field("timeScale", &SkeletonAnimation::timeScale);
        f.Field("color", &SkeletonAnimation::color);
    }

    void Awake() override;
    void OnDestroy() override;
    void PrepareAhead() override { EnsureLoaded(); }
    void Update() override;
    void Render(Canvas2D& canvas) override;

    // The skeleton is built from the data on first need (Awake, or the first call once skeletonData is set).
    bool IsReady();
    // Drops the current skeleton and tracks, and shows the data at `path` instead.
    void SetSkeletonData(const std::string& path);
    const SkeletonData* data() const { return skeleton_ ? &skeleton_->data() : nullptr; }
    const AnimationData* FindAnimation(const std::string& name) const;
    Skeleton* skeleton() { return skeleton_.get(); }
    // Always there, also before the data loads, so notifications can be registered at any time.
    AnimationState& state() { return state_; }

    // Null (after an error line) for an unknown name or when the data is not loaded.
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntryPtr GetCurrent(int track) const { return state_.GetCurrent(track); }
    // Name of the animation playing on the track; empty when none.
    const std::string& CurrentAnimationName(int track = 0) const;

    void SetDefaultMix(float seconds) { state_.defaultMix = seconds; }
    bool SetMix(const std::string& from, const std::string& to, float seconds);

    bool SetSkin(const std::string& name);
    const std::string& skinName() const;
    // An empty name clears the slot.
    bool SetAttachment(const std::string& slot, const std::string& name);
    const std::string& AttachmentName(const std::string& slot) const;
    const Bone* FindBone(const std::string& name) const;

    // Skeleton space to world space (the object's placement).
    Affine2 SkeletonToWorld() const;
    // Visible attachments in draw order, mapped by skeletonToTarget and tinted by `color`.
    void CollectDrawItems(const Affine2& skeletonToTarget, std::vector<SkeletonDrawItem>& out) const;
    std::vector<SkeletonDrawItem> WorldDrawItems() const;

  private:
    bool EnsureLoaded();
    // The initial skin and animation on a skeleton in its setup pose.
    void Begin();
    bool ReadyOrReport();
    void Pose();
    int SlotIndex(const std::string& slot);
    std::string AttachmentNames(int slot) const;
    const AnimationData* AnimationOrReport(const std::string& name);
    // One error line per distinct problem.
    void ReportOnce(const std::string& key, const std::string& message);
    std::string Label() const;

    std::unique_ptr<Skeleton> skeleton_;
    bool startOver_ = false;  // destroyed and kept by a pool: the next life starts from the setup pose
    AnimationState state_;
    std::set<std::string> reported_;
};

}  // namespace engine
