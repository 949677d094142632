#pragma once
// Runs the timed sequences of one scene. Each sequence belongs to a host component; the host's death
// or deactivation ends it without resuming it again.
#include <memory>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/sequence/Sequence.h"

namespace engine {

// Whose sequence it is: the host's death ends it, and StopAllFor(key) stops every one of the host's.
// A sequence without a host runs until it is done or stopped.
struct SequenceHost {
    const void* key = nullptr;
    std::shared_ptr<LifeToken> life;
};

class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceHandle Start(SequenceHost host, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAllFor(const void* hostKey);
    bool IsRunning(SequenceHandle handle) const;
    // Ends every sequence without resuming it (scene teardown).
    void Clear();
    size_t RunningCount() const { return entries_.size(); }

    // Frame phases: after the per-frame steps, and after rendering.
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

    // The scheduler whose sequence is being resumed right now (used by awaiting a child sequence).
    static Scheduler* Resuming();
    bool StartChild(Sequence::Handle child, Sequence::Handle parent);

  private:
    struct Entry {
        uint64_t id;
        Sequence::Handle handle;
        SequenceHost host;
        bool running = false;
        bool stopRequested = false;
        std::shared_ptr<bool> finished;
    };
    SequenceHandle Launch(SequenceHost host, Sequence::Handle handle, std::shared_ptr<bool> finished);
    bool Ready(const Entry& e, bool endOfFrame) const;
    // Resumes one entry; returns false when it is over (finished or stopped) and must be removed.
    bool Resume(Entry& e);
    void Finish(Entry& e);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    Entry* current_ = nullptr;
    bool dirty_ = false;
};

}  // namespace engine
