/*
 * Drives coroutines from one wait to the next. Start takes over the coroutine handle and runs it
 * to its first wait; after that the two frame passes resume the entries whose wait, stored in the
 * promise, is over. Finish destroys the coroutine but leaves an empty entry behind, and Compact
 * erases those at the end of a pass, so indexes stay valid while sequences start or stop others.
 */
#include "engine/sequence/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {
// Lets an awaiter inside a sequence find its scheduler; Resume saves and restores it because
// resumes nest when one sequence starts another.
thread_local Scheduler* resumingScheduler = nullptr;
}

Scheduler::~Scheduler() {
    Clear();
}

void Scheduler::Clear() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
    entries_.clear();
}

Scheduler* Scheduler::Resuming() {
    return resumingScheduler;
}

SequenceHandle Scheduler::Start(SequenceHost host, Sequence sequence) {
    return Launch(std::move(host), sequence.Release(), nullptr);
}

SequenceHandle Scheduler::Launch(SequenceHost host, Sequence::Handle handle, std::shared_ptr<bool> finished) {
    if (!handle) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->handle = handle;
    entry->host = std::move(host);
    entry->finished = std::move(finished);
    // Entries are held by pointer, so this reference survives the vector growing when the sequence
    // starts others.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    SequenceHandle id{e.id};
    // Runs synchronously up to the first wait.
    if (!Resume(e)) dirty_ = true;
    return IsRunning(id) ? id : SequenceHandle{};
}

bool Scheduler::StartChild(Sequence::Handle child, Sequence::Handle parent) {
    SequenceHost host = current_ ? current_->host : SequenceHost{};
    auto finished = std::make_shared<bool>(false);
    Launch(std::move(host), child, finished);
    if (*finished) return false;  // the child ended at once: the parent goes on without suspending
    auto& p = parent.promise();
    p.wait = WaitKind::Until;
    p.yieldFrame = Time::frameCount();
    // The flag is shared because either entry may go first. Finish sets it for a stopped child
    // too, so the parent is not left waiting. The child sits behind its parent in the list, so
    // when it ends on its own turn in a pass, the parent goes on in the next after-update pass.
    p.until = [finished] { return *finished; };
    return true;
}

bool Scheduler::Resume(Entry& e) {
    if (e.stopRequested || (e.host.life && !e.host.life->alive)) {
        Finish(e);
        return false;
    }
    Entry* previousEntry = current_;
    Scheduler* previousScheduler = resumingScheduler;
    current_ = &e;
    resumingScheduler = this;
    e.running = true;
    e.handle.resume();
    e.running = false;
    current_ = previousEntry;
    resumingScheduler = previousScheduler;
    // A coroutine must not be destroyed while it runs, so a stop asked for from inside takes
    // effect here, once it has suspended.
    if (e.handle.done() || e.stopRequested) {
        Finish(e);
        return false;
    }
    return true;
}

void Scheduler::Finish(Entry& e) {
    if (e.handle) e.handle.destroy();
    e.handle = {};
    if (e.finished) *e.finished = true;
    dirty_ = true;
}

void Scheduler::Stop(SequenceHandle handle) {
    for (auto& e : entries_) {
        if (e->id != handle.id || !e->handle) continue;
        e->stopRequested = true;
        if (!e->running) Finish(*e);
    }
}

void Scheduler::StopAllFor(const void* hostKey) {
    for (auto& e : entries_) {
        if (e->host.key != hostKey || !e->handle) continue;
        e->stopRequested = true;
        if (!e->running) Finish(*e);
    }
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
    for (const auto& e : entries_)
        if (e->id == handle.id) return static_cast<bool>(e->handle);
    return false;
}

bool Scheduler::Ready(const Entry& e, bool endOfFrame) const {
    const auto& p = e.handle.promise();
    if (endOfFrame) return p.wait == WaitKind::EndOfFrame;
    long frame = Time::frameCount();
    switch (p.wait) {
        // A wait begun during the updates of frame 10 is not over in that frame's pass; it ends in
        // frame 11.
        case WaitKind::NextFrame:
            return frame > p.yieldFrame;
        case WaitKind::GameSeconds:
            return frame > p.yieldFrame && Time::timeAsDouble() >= p.deadline;
        case WaitKind::RealSeconds:
            return frame > p.yieldFrame && Time::realtimeAsDouble() >= p.deadline;
        case WaitKind::Until:
            return p.until && p.until();
        case WaitKind::None:
            return true;
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void Scheduler::ResumeAfterUpdate() {
    // Sequences started during this pass wait for the next one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!e.handle) continue;
        // Tested before Ready, since an Until predicate may use the host that has died.
        if (e.host.life && !e.host.life->alive) {
            Finish(e);
            continue;
        }
        if (Ready(e, false)) Resume(e);
    }
    Compact();
}

void Scheduler::ResumeAtEndOfFrame() {
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.handle && Ready(e, true)) Resume(e);
    }
    Compact();
}

void Scheduler::Compact() {
    if (!dirty_) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->handle; });
    dirty_ = false;
}

}  // namespace engine
