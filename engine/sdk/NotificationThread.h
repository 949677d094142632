#pragma once
// A thread of an SDK's own on which it raises some of its notifications, as real SDKs do. Posted work
// runs in order; the thread starts with Start or the first post and stops (dropping what is left) on
// Stop.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine::sdk {

class NotificationThread {
  public:
    explicit NotificationThread(std::string name) : name_(std::move(name)) {}
    ~NotificationThread() { Stop(); }
    NotificationThread(const NotificationThread&) = delete;
    NotificationThread& operator=(const NotificationThread&) = delete;

    // Starts the thread now, so that it is not made in the middle of a later frame.
    void Start();
    void Post(std::function<void()> work);
    // Blocks until everything posted so far has run (tests, shutdown of a run).
    void WaitIdle();
    // Ends the thread; work not yet started is dropped. Later posts are ignored.
    void Stop();
    bool OnThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    const std::string& name() const { return name_; }

  private:
    void Run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> work_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::sdk
