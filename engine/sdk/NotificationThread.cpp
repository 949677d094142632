#include "engine/sdk/NotificationThread.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <unordered_set>
#endif

namespace engine::sdk {

#ifdef __EMSCRIPTEN__
// A page has no threads unless it is served with cross-origin isolation, which a plain static host cannot
// promise. Posted work runs instead from the browser's own task queue once the code of the current frame
// has returned: beside the frames, never inside one, as work on a thread of the SDK's own would.
namespace {

std::unordered_set<NotificationThread*>& Live() {
    static std::unordered_set<NotificationThread*> live;
    return live;
}

}  // namespace

void NotificationThread::Start() {}

void NotificationThread::Post(std::function<void()> work) {
    if (stopping_) return;
    work_.push_back(std::move(work));
    Live().insert(this);
    emscripten_async_call(
        [](void* thread) {
            if (Live().count(static_cast<NotificationThread*>(thread)))
                static_cast<NotificationThread*>(thread)->Run();
        },
        this, 0);
}

void NotificationThread::WaitIdle() {
    if (!busy_) Run();
}

void NotificationThread::Stop() {
    stopping_ = true;
    work_.clear();
    Live().erase(this);
}

void NotificationThread::Run() {
    busy_ = true;
    while (!stopping_ && !work_.empty()) {
        std::function<void()> work = std::move(work_.front());
        work_.pop_front();
        work();
    }
    busy_ = false;
}
#else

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
        lock.unlock();
        work();
        lock.lock();
        busy_ = false;
        if (work_.empty()) idle_.notify_all();
    }
}
#endif

}  // namespace engine::sdk
