#pragma once
// Plays animations on numbered tracks and poses a skeleton from them. Higher tracks are applied over
// lower ones and win for what they key.
//
// Each frame: Update(delta) advances the tracks and then calls the notifications; Apply(skeleton) poses
// the skeleton from the setup pose (values no track keys show the setup pose, so a cleared track lets
// its bones fall back to it).
//
// Notifications (each entry's own callbacks first, then the state's):
//   Start    an entry becomes the playing entry of its track (at once for SetAnimation, when the previous
//            one ends for a queued entry).
//   Complete the entry reaches the end of its animation: once for a non-looping entry (it then holds its
//            last frame and stays the track's entry until replaced), and at the end of every loop for a
//            looping one. An animation of length 0 completes once, on its first update. Entries that are
//            mixing out report nothing further.
//   Event    a named event of the animation is passed.
//   End      the entry stops affecting the skeleton, never to play again: replaced (after its mix-out),
//            cleared, or dropped from the queue.
// Notifications raised while a notification runs (say, a Complete handler setting the next animation)
// are delivered right after it, in order.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/BlockPool.h"

namespace engine {

class AnimationState {
  public:
    AnimationState() = default;

    // Mix durations: per ordered pair of animations, else defaultMix.
    float defaultMix = 0;
    void SetMix(const AnimationData& from, const AnimationData& to, float seconds);
    float GetMix(const AnimationData& from, const AnimationData& to) const;

    // Plays `animation` now, blending from the track's current entry over the mix duration and dropping
    // whatever was queued. An entry replaced before it was ever updated is dropped without a mix.
    TrackEntryPtr SetAnimation(int track, const AnimationData& animation, bool loop);
    // Queues `animation` to start `delay` seconds after the last queued (or playing) entry completes: at
    // its end for a non-looping one, at the end of the loop in progress for a looping one. On an empty
    // track it starts playing after `delay`.
    TrackEntryPtr AddAnimation(int track, const AnimationData& animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // The playing entry of the track (null when there is none).
    TrackEntryPtr GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float delta);
    void Apply(Skeleton& skeleton);

    TrackCallbacks Start;
    TrackCallbacks End;
    TrackCallbacks Complete;
    TrackEventCallbacks Event;

  private:
    enum class Note { Start, End, Complete, Event };
    struct Pending {
        Note note;
        TrackEntryPtr entry;
        const std::string* event;
    };

    TrackEntryPtr& Track(int track);
    TrackEntryPtr Set(int track, const AnimationData& animation, bool loop);
    TrackEntryPtr NewEntry(int track, const AnimationData& animation, bool loop);
    void Advance(const TrackEntryPtr& entry, float delta);
    void UpdateMixing(TrackEntry& entry, float delta);
    void QueueEvents(const TrackEntryPtr& entry, float from, float to);
    void QueueEnd(const TrackEntryPtr& entry);
    void EndMixingChain(TrackEntry& entry);
    void EndQueued(TrackEntry& entry);
    void Notify(Note note, const TrackEntryPtr& entry, const std::string* event = nullptr);
    void Drain();
    void PoseOf(const TrackEntry& entry, const SkeletonPose& base, const SkeletonPose& setup, size_t depth);
    void RestoreAttachments(Skeleton& skeleton);

    // Entries come from here: a new entry reuses the block of one nobody holds any more.
    std::shared_ptr<BlockPool> entryPool_ = std::make_shared<BlockPool>();
    std::vector<TrackEntryPtr> tracks_;
    std::map<std::pair<const AnimationData*, const AnimationData*>, float> mixes_;
    std::vector<Pending> pending_;
    bool draining_ = false;
    std::vector<SkeletonPose> scratch_;
    // Slots whose attachment an ended entry keyed: back to their setup attachment unless a playing entry
    // keys them.
    std::vector<int> slotsToRestore_;
};

}  // namespace engine
