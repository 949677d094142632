/*
 * Plays animations on numbered tracks and blends each one into the next. A track holds its current
 * entry, which links forward to queued entries and back to those still fading out. Update moves
 * time along these links, and Apply then turns the entries into a pose, with later tracks written
 * over earlier ones. Changes made along the way are only queued as notes; Drain delivers them once
 * the tracks are consistent again, so handlers may call back into this object.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/PoolAllocator.h"

namespace engine {

// Keyed by the addresses of the two animations, so they must stay where they are in memory. The
// order counts: a mix from A to B says nothing about B to A. Entries copy the value when they are
// created, so a later change does not affect them.
void AnimationState::SetMix(const AnimationData& from, const AnimationData& to, float seconds) {
    mixes_[{&from, &to}] = std::max(0.f, seconds);
}

float AnimationState::GetMix(const AnimationData& from, const AnimationData& to) const {
    auto it = mixes_.find({&from, &to});
    return it == mixes_.end() ? defaultMix : it->second;
}

// Grows the list as needed, filling gaps with empty tracks. The reference is lost when the list
// grows again.
TrackEntryPtr& AnimationState::Track(int track) {
    assert(track >= 0);
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
    return tracks_[track];
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track] : nullptr;
}

TrackEntryPtr AnimationState::NewEntry(int track, const AnimationData& animation, bool loop) {
    return MakePooled<TrackEntry>(entryPool_, animation, track, loop);
}

// Set does the work and only queues notes; handlers run in Drain, after the track already holds
// the new entry.
TrackEntryPtr AnimationState::SetAnimation(int track, const AnimationData& animation, bool loop) {
    TrackEntryPtr entry = Set(track, animation, loop);
    Drain();
    return entry;
}

TrackEntryPtr AnimationState::Set(int track, const AnimationData& animation, bool loop) {
    TrackEntryPtr& slot = Track(track);
    TrackEntryPtr entry = NewEntry(track, animation, loop);
    // A copy, because `slot` is overwritten below while the old entry is still needed.
    TrackEntryPtr from = slot;
    if (from) {
        EndQueued(*from);
        // Update sets updated_, so an entry replaced before its first update is ended here, and
        // the new entry blends from whatever that one was replacing.
        if (!from->updated_) {
            // Never shown: blending out of it would flash a pose nobody saw.
            TrackEntryPtr older = std::move(from->mixingFrom_);
            QueueEnd(from);
            from = std::move(older);
        }
    }
    if (from) {
        entry->mixingFrom_ = from;
        entry->mixDuration = GetMix(from->animation(), animation);
    }
    slot = entry;
    Notify(Note::Start, entry);
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const AnimationData& animation, bool loop,
                                           float delay) {
    TrackEntryPtr current = GetCurrent(track);
    if (!current) {
        TrackEntryPtr entry = Set(track, animation, loop);
        entry->delay_ = std::max(0.f, delay);
        Drain();
        return entry;
    }
    // The new entry goes behind the last one queued, and its start is measured on that entry's
    // track time.
    TrackEntry* last = current.get();
    while (last->next_) last = last->next_.get();
    TrackEntryPtr entry = NewEntry(track, animation, loop);
    entry->mixDuration = GetMix(last->animation(), animation);
    float duration = last->animation().duration;
    float end = duration;
    if (duration <= 0)
        end = 0;
    else if (last->loop)
        end = (std::floor(last->trackTime_ / duration) + 1) * duration;
    entry->startAt_ = std::max(0.f, end + delay);
    last->next_ = entry;
    return entry;
}

// Cuts the track off without a blend. The End notes go to the queued entries first, then to those
// fading out, then to the current one.
void AnimationState::ClearTrack(int track) {
    TrackEntryPtr current = GetCurrent(track);
    if (!current) return;
    EndQueued(*current);
    EndMixingChain(*current);
    QueueEnd(current);
    tracks_[track] = nullptr;
    Drain();
}

void AnimationState::ClearTracks() {
    // The count is read again on each pass because ClearTrack runs handlers, and these may add
    // tracks.
    for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
}

void AnimationState::Update(float delta) {
    for (TrackEntryPtr& slot : tracks_) {
        TrackEntryPtr current = slot;
        if (!current) continue;
        float d = delta * current->timeScale;
        if (current->delay_ > 0) {
            current->delay_ -= d;
            if (current->delay_ > 0) continue;
            // Only the time left after the delay is played: with 0.01 s of delay remaining and a
            // step of 0.016, the entry advances by 0.006.
            d = -current->delay_;
            current->delay_ = 0;
        }
        current->updated_ = true;
        UpdateMixing(*current, delta);
        Advance(current, d);
        // A loop, not a single test, because one long step can pass through several short queued
        // entries.
        while (current->next_ && current->trackTime_ >= current->next_->startAt_) {
            TrackEntryPtr next = std::move(current->next_);
            // Turns the overshoot back into unscaled seconds, so that the next entry can apply its
            // own speed. A track time of 2.03 past a start at 2, at speed 0.5, is 0.06 s; a next
            // entry at speed 2 then begins 0.12 in.
            float over =
                current->timeScale > 0 ? (current->trackTime_ - next->startAt_) / current->timeScale : 0;
            next->mixingFrom_ = current;
            slot = next;
            Notify(Note::Start, next);
            next->updated_ = true;
            float nextDelta = over * next->timeScale;
            next->mixTime_ = nextDelta;
            Advance(next, nextDelta);
            current = next;
        }
    }
    // Handlers wait until here because they may add tracks, which would invalidate the loop over
    // tracks_.
    Drain();
}

void AnimationState::UpdateMixing(TrackEntry& entry, float delta) {
    TrackEntryPtr from = entry.mixingFrom_;
    if (!from) return;
    // The oldest entries are updated first. Entries fading out keep moving, but they do not go
    // through Advance and so send no events or completions.
    UpdateMixing(*from, delta);
    from->trackTime_ += delta * from->timeScale;
    entry.mixTime_ += delta * entry.timeScale;
    if (entry.mixTime_ >= entry.mixDuration) {
        // Once an entry is fully blended in, nothing behind it is visible, so the whole chain
        // ends, including older blends that had not finished.
        EndMixingChain(entry);
    }
}

void AnimationState::Advance(const TrackEntryPtr& entry, float delta) {
    float before = entry->trackTime_;
    float after = before + std::max(0.f, delta);
    entry->trackTime_ = after;
    // Events are queued ahead of the completions of the same step.
    if (delta > 0) QueueEvents(entry, before, after);
    float duration = entry->animation().duration;
    int completions = 0;
    if (duration <= 0)
        completions = entry->completions_ == 0 ? 1 : 0;
    else if (!entry->loop)
        completions = before < duration && after >= duration ? 1 : 0;
    else
        completions = static_cast<int>(std::floor(after / duration) - std::floor(before / duration));
    for (int i = 0; i < completions; ++i) {
        ++entry->completions_;
        Notify(Note::Complete, entry);
    }
}

void AnimationState::QueueEvents(const TrackEntryPtr& entry, float from, float to) {
    const AnimationData& animation = entry->animation();
    if (animation.events.empty()) return;
    float duration = animation.duration;
    // Within each loop, events at [start, end) fire; an event at the very end fires when the end is reached.
    auto fire = [&](float start, float end) {
        for (const AnimationEvent& e : animation.events) {
            // The test start < end keeps an event at the very end from firing again while a
            // finished animation is held there.
            bool atEnd = e.time == duration && end >= duration && start < end;
            if ((e.time >= start && e.time < end) || atEnd) Notify(Note::Event, entry, &e.name);
        }
    };
    if (!entry->loop || duration <= 0) {
        fire(std::min(from, duration), std::min(to, duration));
        return;
    }
    // Splits the step at loop boundaries. With a duration of 2, a step from 3.5 to 4.3 checks 1.5
    // to 2 and then 0 to 0.3.
    for (double k = std::floor(from / duration); k * duration < to; ++k) {
        float base = static_cast<float>(k * duration);
        fire(std::max(from - base, 0.f), std::min(to - base, duration));
    }
}

void AnimationState::QueueEnd(const TrackEntryPtr& entry) {
    // Makes sure that each entry ends only once. The slots whose attachments it keyed are noted,
    // without repeats, for the next Apply to restore.
    if (entry->ended_) return;
    entry->ended_ = true;
    for (const SlotTimeline& t : entry->animation().slots)
        if (!t.attachment.empty() &&
            std::find(slotsToRestore_.begin(), slotsToRestore_.end(), t.slot) == slotsToRestore_.end())
            slotsToRestore_.push_back(t.slot);
    Notify(Note::End, entry);
}

void AnimationState::EndMixingChain(TrackEntry& entry) {
    TrackEntryPtr from = std::move(entry.mixingFrom_);
    while (from) {
        QueueEnd(from);
        from = std::move(from->mixingFrom_);
    }
}

void AnimationState::EndQueued(TrackEntry& entry) {
    TrackEntryPtr next = std::move(entry.next_);
    while (next) {
        QueueEnd(next);
        next = std::move(next->next_);
    }
}

void AnimationState::Notify(Note note, const TrackEntryPtr& entry, const std::string* event) {
    pending_.push_back({note, entry, event});
}

void AnimationState::Drain() {
    // A handler that triggers another Drain returns here at once; the outer loop delivers the new
    // notes after those already waiting, so the order is kept.
    if (draining_) return;
    draining_ = true;
    for (size_t i = 0; i < pending_.size(); ++i) {
        Pending p = pending_[i];  // copied: handlers may queue more, which can move the vector
        TrackEntry& e = *p.entry;
        switch (p.note) {
            // For each note the entry's own handlers run before those of the whole state.
            case Note::Start:
                e.Start.Invoke(e);
                Start.Invoke(e);
                break;
            case Note::End:
                e.End.Invoke(e);
                End.Invoke(e);
                break;
            case Note::Complete:
                e.Complete.Invoke(e);
                Complete.Invoke(e);
                break;
            case Note::Event:
                e.Event.Invoke(e, *p.event);
                Event.Invoke(e, *p.event);
                break;
        }
    }
    pending_.clear();
    draining_ = false;
}

void AnimationState::PoseOf(const TrackEntry& entry, const SkeletonPose& base, const SkeletonPose& setup,
                            size_t depth) {
    // The recursion holds references into scratch_, so Apply must size it beforehand; resizing
    // here would invalidate them.
    SkeletonPose& out = scratch_[depth];
    out = base;
    entry.animation().ApplyPose(setup, out, entry.animationTime());
    if (!entry.mixingFrom_) return;
    PoseOf(*entry.mixingFrom_, base, setup, depth + 1);
    SkeletonPose& from = scratch_[depth + 1];
    // A mix time of 0.05 out of 0.2 gives 0.25, so the older pose still makes up three quarters.
    // Without a mix duration the new pose applies in full.
    float alpha = entry.mixDuration > 0 ? Mathf::Clamp01(entry.mixTime_ / entry.mixDuration) : 1.f;
    from.BlendToward(out, alpha);
    // The blend was made in the deeper slot; swapping brings it to this depth, where the caller
    // looks for it, without a copy.
    std::swap(out, from);
}

void AnimationState::Apply(Skeleton& skeleton) {
    skeleton.ResetPose();
    // Room for every slot once, so an entry ending later does not grow the list.
    slotsToRestore_.reserve(skeleton.data().slots.size());
    const SkeletonPose& setup = skeleton.data().setupPose;
    for (const TrackEntryPtr& entry : tracks_) {
        if (!entry) continue;
        size_t depth = 1;
        for (const TrackEntry* e = entry->mixingFrom(); e; e = e->mixingFrom()) ++depth;
        if (scratch_.size() < depth + 1) scratch_.resize(depth + 1);
        // The pose built by the earlier tracks is the base, so this track changes only what it
        // keys.
        PoseOf(*entry, skeleton.pose(), setup, 0);
        std::swap(skeleton.pose(), scratch_[0]);
        const float time = entry->animationTime();
        // Attachments come from the current entry alone and switch at once, without waiting for
        // the blend.
        for (const SlotTimeline& t : entry->animation().slots)
            if (const std::string* name = entry->animation().AttachmentAt(t.slot, time))
                skeleton.SetAttachment(t.slot, *name);
    }
    RestoreAttachments(skeleton);
}

// A slot returns to its setup attachment only if no current entry on any track keys it. This runs
// after all tracks have been applied, and the list is then emptied.
void AnimationState::RestoreAttachments(Skeleton& skeleton) {
    for (int slot : slotsToRestore_) {
        bool keyed = std::any_of(tracks_.begin(), tracks_.end(), [slot](const TrackEntryPtr& e) {
            return e && e->animation().KeysAttachmentOf(slot);
        });
        if (!keyed) skeleton.SetSetupAttachment(slot);
    }
    slotsToRestore_.clear();
}

}  // namespace engine
