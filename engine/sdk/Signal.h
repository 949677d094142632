#pragma once
// A notification with any number of handlers, safe to raise from any thread. Handlers run while the
// signal's lock is held, so once Disconnect returns no handler call is still in flight, and a handler may
// connect or disconnect handlers of the same signal.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::sdk {

// Disconnects its handler when it goes (or on Reset). Keep it in the object the handler calls into,
// declared after whatever the handler touches, so the handler is gone before those are.
class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    ~Connection() { Reset(); }
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Reset();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    void Reset() {
        if (disconnect_) std::exchange(disconnect_, nullptr)();
    }

  private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection Subscribe(Handler handler) {
        int id = Connect(std::move(handler));
        return Connection([this, id] { Disconnect(id); });
    }
    int Connect(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void Disconnect(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const Slot& s) { return s.id == id; });
    }
    void DisconnectAll() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    bool HasHandlers() const {
        std::lock_guard lock(mutex_);
        return !handlers_.empty();
    }

    void Emit(Args... args) const {
        std::lock_guard lock(mutex_);
        std::vector<Slot> slots = handlers_;  // handlers may change the list while they run
        for (const Slot& s : slots) {
            bool stillConnected = false;
            for (const Slot& h : handlers_) stillConnected = stillConnected || h.id == s.id;
            if (stillConnected) s.handler(args...);
        }
    }

  private:
    struct Slot {
        int id;
        Handler handler;
    };
    mutable std::recursive_mutex mutex_;
    std::vector<Slot> handlers_;
    int lastId_ = 0;
};

}  // namespace engine::sdk
