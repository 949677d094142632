#pragma once
// Disconnects its handler when it goes (or on Reset): what a subscription to a signal or a callback list
// returns. Keep it in the object the handler calls into, declared after whatever the handler touches, so
// the handler is gone before those are.
#include <functional>
#include <utility>

namespace engine {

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
    explicit operator bool() const { return static_cast<bool>(disconnect_); }

  private:
    std::function<void()> disconnect_;
};

}  // namespace engine
