#pragma once
// A list of callbacks that can be added and removed by id, also from inside a callback of the same list:
// a callback removed during a call is not called afterwards, one added during a call waits for the next.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using CallbackId = uint32_t;

template <class... Args>
class CallbackList {
  public:
    using Callback = std::function<void(Args...)>;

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
};

}  // namespace engine
