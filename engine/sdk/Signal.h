#pragma once
// A notification with any number of handlers, safe to raise from any thread. Handlers run while the
// signal's lock is held, so once Disconnect returns no handler call is still in flight, and a handler may
// connect or disconnect handlers of the same signal.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"

namespace engine::sdk {

using engine::Connection;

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
