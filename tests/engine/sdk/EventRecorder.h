#pragma once
// Notes what SDK notifications arrived, in order and from which thread (they may come from any).
#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

class EventRecorder {
  public:
    void Note(std::string what) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(what));
        offMain_.push_back(std::this_thread::get_id() != main_);
    }
    std::vector<std::string> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // Only those raised on the test's own thread, whose order is deterministic.
    std::vector<std::string> MainThreadEvents() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (size_t i = 0; i < events_.size(); ++i)
            if (!offMain_[i]) out.push_back(events_[i]);
        return out;
    }
    bool Has(const std::string& what) const {
        std::lock_guard lock(mutex_);
        return std::find(events_.begin(), events_.end(), what) != events_.end();
    }
    // Whether the first note named `what` came from a thread other than the test's.
    bool OffMainThread(const std::string& what) const {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < events_.size(); ++i)
            if (events_[i] == what) return offMain_[i];
        return false;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
        offMain_.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::thread::id main_ = std::this_thread::get_id();
    std::vector<std::string> events_;
    std::vector<bool> offMain_;
};

}  // namespace engine::test
