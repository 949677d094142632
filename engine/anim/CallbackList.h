#pragma once
// A list of callbacks that can be added and removed by id, also from inside a callback of the same list:
// a callback removed during a call is not called afterwards, one added during a call waits for the next.
// Subscribe hands out a scoped connection instead of an id; it is safe to drop after the list is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"

namespace engine {

using CallbackId = uint32_t;

template <class... Args>
class CallbackList {
  public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    ~CallbackList() { *self_ = nullptr; }
    // A copy has callbacks of its own but no subscriptions: those stay with the list they were made on.
    CallbackList(const CallbackList& other) : entries_(other.entries_), lastId_(other.lastId_) {}
    CallbackList& operator=(const CallbackList& other) {
        entries_ = other.entries_;
        lastId_ = other.lastId_;
        return *this;
    }
    CallbackList(CallbackList&& other) noexcept
        : entries_(std::move(other.entries_)), lastId_(other.lastId_), self_(std::move(other.self_)) {
        *self_ = this;
        other.self_ = std::make_shared<CallbackList*>(&other);
    }
    CallbackList& operator=(CallbackList&&) = delete;

    // The callback stays in the list while the connection lives.
    [[nodiscard]] Connection Subscribe(Callback callback) {
        const CallbackId id = Add(std::move(callback));
        std::weak_ptr<CallbackList*> list = self_;
        return Connection([list, id] {
            if (auto self = list.lock(); self && *self) (*self)->Remove(id);
        });
    }

    CallbackId Add(Callback callback) {
        CallbackId id = ++lastId_;
        entries_.push_back({id, std::move(callback)});
        return id;
    }
    // False when no callback has this id (already removed, or never added).
    bool Remove(CallbackId id) {
        for (Entry& e : entries_)
            if (e.id == id && e.callback) {
                e.callback = nullptr;
                if (depth_ == 0) Compact();
                return true;
            }
        return false;
    }
    void Clear() {
        for (Entry& e : entries_) e.callback = nullptr;
        if (depth_ == 0) Compact();
    }
    bool empty() const {
        for (const Entry& e : entries_)
            if (e.callback) return false;
        return true;
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            // Copied: the callback may remove itself, which clears the stored function while it runs.
            if (Callback callback = entries_[i].callback) callback(args...);
        }
        if (--depth_ == 0) Compact();
    }

  private:
    struct Entry {
        CallbackId id;
        Callback callback;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.callback; });
    }

    std::vector<Entry> entries_;
    CallbackId lastId_ = 0;
    int depth_ = 0;
    std::shared_ptr<CallbackList*> self_ = std::make_shared<CallbackList*>(this);  // for the connections
};

}  // namespace engine
