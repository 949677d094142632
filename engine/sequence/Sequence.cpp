/*
 * Records in the promise what a suspended sequence waits for; Scheduler::Ready reads it to decide
 * when to resume. Deadlines are absolute: a 0.5 s wait begun at time 12 is over at 12.5. Awaiting
 * a child hands it to the scheduler that is resuming the parent.
 */
#include "engine/sequence/Sequence.h"

#include "engine/core/Time.h"
#include "engine/sequence/Scheduler.h"

namespace engine {
namespace {
void SetWait(Sequence::Handle h, WaitKind kind, double deadline = 0) {
    auto& p = h.promise();
    p.wait = kind;
    p.deadline = deadline;
    p.yieldFrame = Time::frameCount();
    p.until = nullptr;
}
}  // namespace

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    SetWait(h, WaitKind::GameSeconds, Time::timeAsDouble() + seconds);
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
    SetWait(h, WaitKind::RealSeconds, Time::realtimeAsDouble() + seconds);
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    SetWait(h, WaitKind::NextFrame);
}

void EndOfFrame::await_suspend(Sequence::Handle h) const {
    SetWait(h, WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Sequence::Handle h) const {
    SetWait(h, WaitKind::Until);
    // Set after SetWait, which clears any earlier predicate.
    h.promise().until = predicate;
}

bool Sequence::ChildAwaiter::await_suspend(Handle parent) {
    Scheduler* scheduler = Scheduler::Resuming();
    if (!scheduler) {
        // Not inside a scheduled sequence: nothing can drive the child.
        child.destroy();
        // False lets the parent go on at once; the child's body has not run, as a sequence starts
        // suspended.
        return false;
    }
    return scheduler->StartChild(child, parent);
}

}  // namespace engine
