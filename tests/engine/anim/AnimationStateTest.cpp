/*
 * Plays the fixture's small animations on one skeleton and checks the timing, events and poses
 * that come out. Each test sets or queues entries on a track, advances the harness in fixed
 * frames, then reads the arm's rotation or the notes its listeners took. The expected numbers
 * follow from the animations: "spin" turns the arm from 0 to 90 degrees in 1 s, "blink" loops
 * every 0.5 s, "still" holds 0 degrees and "turned" holds 90. The last tests look at how long an
 * entry lives once the track has moved on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// Frames of 1/8 s keep every key time of the fixture exact.
constexpr float kFrame = 0.125f;

// Writes down state events in the order they are raised. The handlers capture this, so a recorder
// has to stay at the same address while the state raises events.
struct Recorder {
    std::vector<std::string> notes;
    void Attach(AnimationState& state) {
        state.Start.Add([this](TrackEntry& e) { notes.push_back("start " + e.animationName()); });
        state.End.Add([this](TrackEntry& e) { notes.push_back("end " + e.animationName()); });
        state.Complete.Add([this](TrackEntry& e) { notes.push_back("complete " + e.animationName()); });
        state.Event.Add([this](TrackEntry&, const std::string& name) { notes.push_back("event " + name); });
    }
    int Count(const std::string& note) const {
        return static_cast<int>(std::count(notes.begin(), notes.end(), note));
    }
};

// Members are built in order of declaration: the skeleton files must exist, and the harness must
// run, before AddSkeleton loads "Test/Arm".
class AnimationStateTest : public testing::Test {
  protected:
    SkeletonFiles files;
    Harness h{kFrame};
    SkeletonAnimation* anim = AddSkeleton(h, "Test/Arm");
};

TEST_F(AnimationStateTest, NonLoopingAnimationCompletesOnceWithItsEntryAndHoldsItsLastFrame) {
    TrackEntryPtr entry = anim->SetAnimation(0, "spin", false);
    ASSERT_TRUE(entry);
    std::vector<TrackEntry*> fromState, fromEntry;
    anim->state().Complete.Add([&](TrackEntry& e) { fromState.push_back(&e); });
    entry->Complete.Add([&](TrackEntry& e) { fromEntry.push_back(&e); });

    // Seven frames, one short of the end of "spin". The 2 s that follow cross the end once and
    // then stay beyond it, so a second completion would show up in the lists.
    h.Advance(0.875f);
    EXPECT_TRUE(fromState.empty());
    h.Advance(2);
    EXPECT_EQ(fromState, std::vector<TrackEntry*>{entry.get()});
    EXPECT_EQ(fromEntry, std::vector<TrackEntry*>{entry.get()});
    EXPECT_EQ(entry->animationName(), "spin");
    EXPECT_EQ(anim->CurrentAnimationName(0), "spin");
    EXPECT_NEAR(ArmRotation(*anim), 90, 1e-3);
}

// Track time runs on across loops instead of wrapping, which is why the completions read 0.5, 1,
// 1.5 and 2. The extra frame up to 2.125 shows that nothing more fires just after a loop ends.
TEST_F(AnimationStateTest, LoopingAnimationCompletesAtTheEndOfEveryLoop) {
    TrackEntryPtr entry = anim->SetAnimation(0, "blink", true);
    std::vector<float> completedAt;
    entry->Complete.Add([&](TrackEntry& e) { completedAt.push_back(e.trackTime()); });
    h.Advance(2.125f);
    EXPECT_EQ(completedAt, (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f}));
    EXPECT_TRUE(entry->active());
}

TEST_F(AnimationStateTest, EventsFireOncePerPassAndNotWhilePaused) {
    Recorder rec;
    rec.Attach(anim->state());
    anim->SetAnimation(0, "spin", true);
    // Two full passes and a quarter of the third, which has not reached the event yet.
    h.Advance(2.25f);
    EXPECT_EQ(rec.Count("event half"), 2);
    anim->timeScale = 0;
    h.Advance(1);
    EXPECT_EQ(rec.Count("event half"), 2);
}

TEST_F(AnimationStateTest, MixBlendsFromTheOldPoseToTheNewOverTheMixDuration) {
    anim->SetAnimation(0, "still", true);
    h.Step();
    // The mix has to be set before the next SetAnimation, since the new entry already carries its
    // duration when it is returned.
    ASSERT_TRUE(anim->SetMix("still", "turned", 0.5f));
    TrackEntryPtr entry = anim->SetAnimation(0, "turned", true);
    EXPECT_FLOAT_EQ(entry->mixDuration, 0.5f);
    bool oldEnded = false;
    anim->state().End.Add([&](TrackEntry& e) { oldEnded = oldEnded || e.animationName() == "still"; });

    // Each frame is a quarter of the 0.5 s mix, so the arm moves 90 / 4 = 22.5 degrees at a time.
    // The fifth frame shows that it stays at 90, and by then the old entry has ended and been
    // unlinked.
    const float expected[] = {22.5f, 45, 67.5f, 90, 90};
    for (float degrees : expected) {
        h.Step();
        EXPECT_NEAR(ArmRotation(*anim), degrees, 1e-3) << "at mix time " << entry->mixTime();
    }
    EXPECT_TRUE(oldEnded);
    EXPECT_EQ(entry->mixingFrom(), nullptr);
}

TEST_F(AnimationStateTest, ZeroMixDurationOnTheEntrySwitchesAtOnce) {
    anim->SetDefaultMix(0.5f);
    anim->SetAnimation(0, "still", true);
    h.Step();
    TrackEntryPtr entry = anim->SetAnimation(0, "turned", true);
    // Overrides the default after the entry was made but before it is first advanced. With the
    // default of 0.5 s the next frame would show 22.5 degrees instead of 90.
    entry->mixDuration = 0;
    h.Step();
    EXPECT_NEAR(ArmRotation(*anim), 90, 1e-3);
}

// The delay counts from the completion of the current entry, not from the moment of queuing. For
// "spin" with a delay of 0.25 that gives 1 + 0.25 = 1.25 s. A looping entry gives way at its next
// loop end: "blink" queued at 0.625 s is in its second loop, which ends at 1 s.
TEST_F(AnimationStateTest, AddAnimationStartsWhenThePreviousEntryCompletes) {
    struct Case {
        const char* current;
        bool loop;
        float queuedAfter;  // seconds played before queuing
        float delay;
        float startsAt;
    };
    const Case cases[] = {
        {"spin", false, 0.25f, 0, 1.0f},
        {"spin", false, 0.25f, 0.25f, 1.25f},
        {"blink", true, 0.625f, 0, 1.0f},  // at the end of the loop in progress
        {"blink", true, 0, 0, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " delay " + std::to_string(c.delay));
        // Empties the track so that the previous case's "turned" is not what the new entry
        // follows.
        anim->ClearTracks();
        anim->SetAnimation(0, c.current, c.loop);
        h.Advance(c.queuedAfter);
        int starts = 0;
        TrackEntryPtr queued = anim->AddAnimation(0, "turned", false, c.delay);
        queued->Start.Add([&](TrackEntry&) { ++starts; });
        float played = c.queuedAfter;
        // The limit of 5 s ends the loop if the queued entry does not start, so the test fails
        // instead of hanging. Adding eighths of a second is exact, so played can be compared with
        // the expected start.
        while (anim->CurrentAnimationName(0) != "turned" && played < 5) {
            h.Step();
            played += kFrame;
        }
        EXPECT_FLOAT_EQ(played, c.startsAt);
        EXPECT_EQ(starts, 1);
    }
}

// With nothing to follow, the delay counts from the call. The first half second is spent waiting
// at track time 0, and the second plays half of "spin", which is 45 degrees.
TEST_F(AnimationStateTest, AddAnimationOnAnEmptyTrackWaitsForItsDelay) {
    TrackEntryPtr entry = anim->AddAnimation(0, "spin", false, 0.5f);
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0);
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);
    EXPECT_NEAR(ArmRotation(*anim), 45, 1e-3);
}

TEST_F(AnimationStateTest, CompleteHandlerCanSetTheNextAnimationAndRemoveItself) {
    Recorder rec;
    rec.Attach(anim->state());
    TrackEntryPtr begin = anim->SetAnimation(0, "spin", false);
    begin->mixDuration = 0;
    int calls = 0;
    // Declared ahead of the handler, which captures it by reference and reads it only after Add
    // has returned the real id.
    CallbackId id = 0;
    id = anim->state().Complete.Add([&](TrackEntry& e) {
        ++calls;
        if (e.animationName() != "spin") return;
        // Replaces the entry whose completion is being reported, so the state must cope with its
        // track changing in the middle of a callback. The zero mix lets "spin" end without a
        // blend.
        anim->SetAnimation(0, "blink", true)->mixDuration = 0;
        anim->state().Complete.Remove(id);
    });
    h.Advance(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(anim->CurrentAnimationName(0), "blink");
    EXPECT_EQ(rec.Count("end spin"), 1);
    // "blink" takes over at 1 s and has 2 s left, so it completes at 1.5, 2, 2.5 and 3. The
    // handler had removed itself by then, which keeps calls at 1.
    EXPECT_EQ(rec.Count("complete blink"), 4);
}

// An entry still waiting in the queue also gets its End event, although it never started. The arm
// stood at 45 degrees when the track was cleared, so 0 shows that the pose was given up rather
// than held.
TEST_F(AnimationStateTest, ClearTrackEndsEverythingAndReturnsToTheSetupPose) {
    Recorder rec;
    rec.Attach(anim->state());
    anim->SetAnimation(0, "spin", false);
    anim->AddAnimation(0, "turned", false, 0);
    h.Advance(0.5f);
    anim->ClearTrack(0);
    h.Step();
    EXPECT_EQ(anim->CurrentAnimationName(0), "");
    EXPECT_EQ(anim->GetCurrent(0), nullptr);
    EXPECT_NEAR(ArmRotation(*anim), 0, 1e-3);
    EXPECT_EQ(rec.Count("end spin"), 1);
    EXPECT_EQ(rec.Count("end turned"), 1);
}

// A listener cannot rely on Start coming before End: the dropped entry reports End alone.
TEST_F(AnimationStateTest, SetAnimationDropsWhatWasQueued) {
    Recorder rec;
    rec.Attach(anim->state());
    anim->SetAnimation(0, "spin", false);
    TrackEntryPtr queued = anim->AddAnimation(0, "turned", false, 0);
    h.Step();
    anim->SetAnimation(0, "still", true);
    h.Advance(3);
    EXPECT_EQ(anim->CurrentAnimationName(0), "still");
    EXPECT_FALSE(queued->active());
    EXPECT_EQ(rec.Count("start turned"), 0);
    EXPECT_EQ(rec.Count("end turned"), 1);
}

TEST_F(AnimationStateTest, TimeScaleZeroFreezesThePose) {
    TrackEntryPtr entry = anim->SetAnimation(0, "spin", false);
    h.Advance(0.5f);
    const float frozen = ArmRotation(*anim);
    EXPECT_NEAR(frozen, 45, 1e-3);
    anim->timeScale = 0;
    int completions = 0;
    entry->Complete.Add([&](TrackEntry&) { ++completions; });
    h.Advance(2);
    EXPECT_FLOAT_EQ(ArmRotation(*anim), frozen);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);
    EXPECT_EQ(completions, 0);
    anim->timeScale = 1;
    // The pause left the entry at 0.5 s, so another half second brings it exactly to its end. Had
    // time been counted during the pause, the completion would have come too early.
    h.Advance(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationStateTest, HigherTrackWinsForWhatItKeysAndLeavesTheRest) {
    anim->SetAnimation(0, "spin", false);
    anim->SetAnimation(1, "blink", true);
    h.Advance(0.25f);
    // "blink" does not key the arm, so the rotation of track 0 shows through: a quarter of 90
    // degrees.
    EXPECT_NEAR(ArmRotation(*anim), 22.5f, 1e-3);
    auto items = anim->WorldDrawItems();
    ASSERT_FALSE(items.empty());
    EXPECT_LT(items[0].fill.a, 1.f);  // the body dims with the blink on track 1
    // This one does key the arm, and its 90 degrees replace the lower track's value rather than
    // adding to it.
    anim->SetAnimation(1, "turned", false);
    h.Step();
    EXPECT_NEAR(ArmRotation(*anim), 90, 1e-3);
}

// The handle alone keeps an ended entry usable: its name can be read, and listeners can be added
// and removed, after the state has moved on.
TEST_F(AnimationStateTest, AnEntryKeptAfterItEndedIsStillSafeToUse) {
    TrackEntryPtr old = anim->SetAnimation(0, "spin", false);
    h.Step();
    anim->SetAnimation(0, "turned", false);
    h.Step();
    EXPECT_FALSE(old->active());
    CallbackId id = old->Complete.Add([](TrackEntry&) {});
    EXPECT_TRUE(old->Complete.Remove(id));
    EXPECT_EQ(old->animationName(), "spin");
}

TEST_F(AnimationStateTest, AnEntryNobodyHoldsGivesItsPlaceToTheNextWhichStartsFresh) {
    int oldCompletions = 0;
    Connection oldListener;
    // Kept just to compare addresses once the entry is gone.
    const TrackEntry* block = nullptr;
    {
        TrackEntryPtr spin = anim->SetAnimation(0, "spin", true);
        block = spin.get();
        // At double speed the 1 s animation completes within the 0.5 s advanced below. The changed
        // value also shows later whether the reused entry was reset to 1.
        spin->timeScale = 2;
        oldListener = spin->Complete.Subscribe([&](TrackEntry&) { ++oldCompletions; });
    }
    h.Advance(0.5f);
    EXPECT_EQ(oldCompletions, 1);
    anim->SetAnimation(0, "still", false);
    h.Step();  // spin has ended and the state lets it go

    TrackEntryPtr next = anim->SetAnimation(0, "turned", false);
    ASSERT_EQ(next.get(), block) << "the block of the entry that is gone";
    EXPECT_EQ(next->animationName(), "turned");
    EXPECT_EQ(next->timeScale, 1);
    EXPECT_EQ(next->trackTime(), 0);
    EXPECT_FALSE(next->isComplete());
    EXPECT_TRUE(next->active());
    int newCompletions = 0;
    // Added before the old connection is reset, so a reset that reached into the reused entry
    // could cost this listener its call.
    next->Complete.Add([&](TrackEntry&) { ++newCompletions; });
    oldListener.Reset();  // belongs to the entry that is gone: touches nothing of the new one
    h.Advance(1.125f);
    EXPECT_EQ(newCompletions, 1);
    EXPECT_EQ(oldCompletions, 1);
}

TEST_F(AnimationStateTest, AnEntryStillHeldKeepsItsOwnPlace) {
    TrackEntryPtr kept = anim->SetAnimation(0, "spin", false);
    h.Step();
    // Each pass drops its own handle at the end, so released places can be reused by later passes.
    // The held entry must not be among them, and its name and loop flag must stay as they were.
    for (const char* name : {"still", "turned", "still"}) {
        TrackEntryPtr entry = anim->SetAnimation(0, name, false);
        EXPECT_NE(entry.get(), kept.get()) << name;
        h.Step();
    }
    EXPECT_FALSE(kept->active());
    EXPECT_EQ(kept->animationName(), "spin");
    EXPECT_FALSE(kept->loop);
}

}  // namespace
