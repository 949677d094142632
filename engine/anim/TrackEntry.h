#pragma once
// One animation played on a track of an AnimationState. Entries are shared: whoever keeps one may read
// it, change its settings or detach its callbacks at any time, also after it has ended.
#include <memory>
#include <string>

#include "engine/anim/AnimationData.h"
#include "engine/anim/CallbackList.h"

namespace engine {

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;
using TrackCallbacks = CallbackList<TrackEntry&>;
using TrackEventCallbacks = CallbackList<TrackEntry&, const std::string&>;

class TrackEntry {
  public:
    TrackEntry(const AnimationData& animation, int trackIndex, bool loop)
        : loop(loop), animation_(&animation), trackIndex_(trackIndex) {}

    const AnimationData& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    int trackIndex() const { return trackIndex_; }

    bool loop;
    // Seconds over which this entry blends in from the entry it replaced (from the state's mix table when
    // it was set or queued). Setting it before the entry's first update changes the coming mix; 0 switches
    // at once.
    float mixDuration = 0;
    // Speed of this entry relative to the state.
    float timeScale = 1;

    // Seconds played (never wrapped), and the position within the animation (wrapped when looping, held
    // at the end when not).
    float trackTime() const { return trackTime_; }
    float animationTime() const;
    float mixTime() const { return mixTime_; }
    // Seconds left before the entry starts playing (it shows its first frame meanwhile).
    float delay() const { return delay_; }
    // Played to its end at least once.
    bool isComplete() const { return completions_ > 0; }
    // False once the entry stopped affecting the skeleton (its End notification).
    bool active() const { return !ended_; }
    const TrackEntry* mixingFrom() const { return mixingFrom_.get(); }
    const TrackEntry* next() const { return next_.get(); }

    // Notifications, called after the state's own step; see AnimationState for when each one fires.
    TrackCallbacks Start;
    TrackCallbacks End;
    TrackCallbacks Complete;
    TrackEventCallbacks Event;

  private:
    friend class AnimationState;

    const AnimationData* animation_;
    int trackIndex_;
    float trackTime_ = 0;
    float mixTime_ = 0;
    float delay_ = 0;
    float startAt_ = 0;  // queued: the previous entry's track time at which this one takes over
    int completions_ = 0;
    bool updated_ = false;
    bool ended_ = false;
    TrackEntryPtr mixingFrom_;
    TrackEntryPtr next_;
};

}  // namespace engine
