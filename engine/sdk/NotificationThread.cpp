/*
 * Runs posted work one item at a time on a single worker thread. Post queues an item and signals
 * wake_; Run takes it from the front and signals idle_ once the queue is drained, which releases
 * WaitIdle. The mutex guards the queue and both flags, and after Stop has set stopping_ no new
 * thread is started.
 */
#include "engine/sdk/NotificationThread.h"

namespace engine::sdk {

void NotificationThread::Start() {
    std::lock_guard lock(mutex_);
    if (!stopping_ && !thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void NotificationThread::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    work_.push_back(std::move(work));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void NotificationThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (work_.empty() && !busy_); });
}

void NotificationThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        work_.clear();
        wake_.notify_all();
        idle_.notify_all();
    }
    // Joining happens after the lock is released, since Run needs the mutex to see stopping_ and
    // return.
    if (!thread_.joinable()) return;
    if (OnThisThread())
        thread_.detach();  // a handler stopping its own thread: it ends after this work
    else
        thread_.join();
}

void NotificationThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        if (stopping_) return;
        std::function<void()> work = std::move(work_.front());
        work_.pop_front();
        busy_ = true;
        // Unlocked so that the work can itself call Post; busy_ keeps WaitIdle waiting meanwhile,
        // even with an empty queue.
        lock.unlock();
        work();
        lock.lock();
        busy_ = false;
        if (work_.empty()) idle_.notify_all();
    }
}

}  // namespace engine::sdk
