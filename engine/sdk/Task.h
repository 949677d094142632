#pragma once
// The pending result of an asynchronous SDK operation. It finishes once (completed with a value, faulted
// with errors, or canceled), from any thread; continuations run on the main thread in the frame after it
// finishes, in the order they were added.
#include <cassert>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/sdk/MainThreadQueue.h"

namespace engine::sdk {

enum class TaskStatus { Pending, Completed, Faulted, Canceled };

// One failure inside a faulted task. `sdkCode` names the SDK's error code when the SDK raised it.
struct TaskError {
    std::string message;
    std::string sdkCode;
};

struct Done {};

template <class T = Done>
class Task {
  public:
    using Continuation = std::function<void(const Task&)>;

    Task() = default;
    explicit Task(std::weak_ptr<MainThreadQueue> mainThread) : state_(std::make_shared<State>()) {
        state_->mainThread = std::move(mainThread);
    }

    bool valid() const { return state_ != nullptr; }
    TaskStatus status() const {
        assert(state_);
        std::lock_guard lock(state_->mutex);
        return state_->status;
    }
    bool IsCompleted() const { return status() != TaskStatus::Pending; }
    bool IsFaulted() const { return status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return status() == TaskStatus::Canceled; }
    bool IsCompletedSuccessfully() const { return status() == TaskStatus::Completed; }
    T Result() const {
        std::lock_guard lock(state_->mutex);
        return state_->result;
    }
    std::vector<TaskError> Errors() const {
        std::lock_guard lock(state_->mutex);
        return state_->errors;
    }

    void ContinueOnMainThread(Continuation continuation) const {
        assert(state_);
        std::lock_guard lock(state_->mutex);
        if (state_->status == TaskStatus::Pending)
            state_->continuations.push_back(std::move(continuation));
        else
            Post(std::move(continuation));
    }

    // The producer's side.
    void Complete(T value) const { Finish(TaskStatus::Completed, std::move(value), {}); }
    void Fault(std::vector<TaskError> errors) const { Finish(TaskStatus::Faulted, T{}, std::move(errors)); }
    void Cancel() const { Finish(TaskStatus::Canceled, T{}, {}); }

  private:
    struct State {
        std::mutex mutex;
        TaskStatus status = TaskStatus::Pending;
        T result{};
        std::vector<TaskError> errors;
        std::vector<Continuation> continuations;
        std::weak_ptr<MainThreadQueue> mainThread;
    };

    void Finish(TaskStatus status, T value, std::vector<TaskError> errors) const {
        assert(state_);
        std::lock_guard lock(state_->mutex);
        if (state_->status != TaskStatus::Pending) return;
        state_->status = status;
        state_->result = std::move(value);
        state_->errors = std::move(errors);
        for (Continuation& c : state_->continuations) Post(std::move(c));
        state_->continuations.clear();
    }
    // Called with the state's lock held.
    void Post(Continuation continuation) const {
        if (auto queue = state_->mainThread.lock())
            queue->Enqueue([task = *this, c = std::move(continuation)] { c(task); });
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine::sdk
