#pragma once
// A list of callbacks that can be added and removed by id, also from inside a callback of the same list:
// a callback removed during a call is not called afterwards, one added during a call waits for the next.
// Calling copies no callback, so a callback costs no allocation per call.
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
    ~CallbackList() {
        if (self_) *self_ = nullptr;
    }
    // A copy has callbacks of its own but no subscriptions: those stay with the list they were made on.
    CallbackList(const CallbackList& other) : lastId_(other.lastId_) { CopyLive(other); }
    CallbackList& operator=(const CallbackList& other) {
        if (this == &other) return *this;
        entries_.clear();
        added_.clear();
        CopyLive(other);
        lastId_ = other.lastId_;
        return *this;
    }
    CallbackList(CallbackList&& other) noexcept
        : entries_(std::move(other.entries_)),
          added_(std::move(other.added_)),
          lastId_(other.lastId_),
          self_(std::move(other.self_)) {
        if (self_) *self_ = this;
    }
    CallbackList& operator=(CallbackList&&) = delete;

    // The callback stays in the list while the connection lives.
    [[nodiscard]] Connection Subscribe(Callback callback) {
        const CallbackId id = Add(std::move(callback));
        if (!self_) self_ = std::make_shared<CallbackList*>(this);
        std::weak_ptr<CallbackList*> list = self_;
        return Connection([list, id] {
            if (auto self = list.lock(); self && *self) (*self)->Remove(id);
        });
    }

    CallbackId Add(Callback callback) {
        CallbackId id = ++lastId_;
        const bool live = static_cast<bool>(callback);
        // While a call runs, the callbacks it walks stay where they are: a newcomer waits aside.
        (depth_ > 0 ? added_ : entries_).push_back({id, std::move(callback), !live});
        return id;
    }
    // False when no callback has this id (already removed, or never added).
    bool Remove(CallbackId id) {
        for (std::vector<Entry>* list : {&entries_, &added_})
            for (Entry& e : *list)
                if (e.id == id && !e.removed) {
                    Drop(e);
                    return true;
                }
        return false;
    }
    void Clear() {
        for (std::vector<Entry>* list : {&entries_, &added_})
            for (Entry& e : *list) e.removed = true;
        if (depth_ == 0) Settle();
    }
    bool empty() const {
        for (const std::vector<Entry>* list : {&entries_, &added_})
            for (const Entry& e : *list)
                if (!e.removed) return false;
        return true;
    }

    // Calls each callback in the order added, in place: a callback removed meanwhile is kept (not
    // called) until the outermost call is over.
    void Invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        const size_t addedCount = added_.size();
        for (size_t i = 0; i < count; ++i)
            if (!entries_[i].removed) entries_[i].callback(args...);
        // Added during an outer call: copied, as the callbacks waiting aside may move when more arrive.
        for (size_t i = 0; i < addedCount; ++i)
            if (!added_[i].removed)
                if (Callback callback = added_[i].callback) callback(args...);
        if (--depth_ == 0) Settle();
    }

  private:
    struct Entry {
        CallbackId id;
        Callback callback;
        bool removed;
    };
    void Drop(Entry& e) {
        e.removed = true;
        if (depth_ == 0) Settle();
    }
    void Settle() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        for (Entry& e : added_)
            if (!e.removed) entries_.push_back(std::move(e));
        added_.clear();
    }
    void CopyLive(const CallbackList& other) {
        for (const std::vector<Entry>* list : {&other.entries_, &other.added_})
            for (const Entry& e : *list)
                if (!e.removed) entries_.push_back(e);
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // added while a call runs, until it is over
    CallbackId lastId_ = 0;
    int depth_ = 0;
    std::shared_ptr<CallbackList*> self_;  // made on the first subscription, for the connections
};

}  // namespace engine
