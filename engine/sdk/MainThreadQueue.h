#pragma once
// A first-in first-out queue of actions that any thread may add to and the main thread drains once per
// frame. SDK notifications raised on their own threads hand their work to the game through these.
#include <deque>
#include <functional>
#include <mutex>

namespace engine::sdk {

class MainThreadQueue {
  public:
    using Action = std::function<void()>;

    void Enqueue(Action action) {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
    }

    // Runs actions oldest first until the queue is empty, including those that running actions add.
    // The lock is not held while an action runs, so an action may enqueue more.
    void RunAll() {
        while (true) {
            Action action;
            {
                std::lock_guard lock(mutex_);
                if (actions_.empty()) return;
                action = std::move(actions_.front());
                actions_.pop_front();
            }
            action();
        }
    }

    // Drops every waiting action without running it.
    void Clear() {
        std::deque<Action> dropped;
        {
            std::lock_guard lock(mutex_);
            dropped.swap(actions_);
        }
    }

    bool Empty() const {
        std::lock_guard lock(mutex_);
        return actions_.empty();
    }
    size_t Size() const {
        std::lock_guard lock(mutex_);
        return actions_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::deque<Action> actions_;
};

}  // namespace engine::sdk
