#pragma once
// Global events by name. Every argument-type combination has a table of its own: EventDispacher<> for
// argument-less events, EventDispacher<T> and EventDispacher<T, U> for one and two arguments, so a
// dispatch reaches only the listeners registered with the same argument types.
//
// Handlers run in registration order; the same handler added twice runs twice. A handler list is a value
// replaced on every change, so listeners added or removed during a dispatch do not disturb it.
#include <cassert>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "game/Event/Callback.h"

namespace game {

template <class... Args>
class EventDispacher {
    static_assert(sizeof...(Args) <= 2, "events carry at most two arguments");

  public:
    using Handler = Callback<Args...>;

    static void AddListener(std::string_view name, Handler handler) {
        assert(handler);
        std::lock_guard lock(mutex_);
        auto it = table_.find(name);
        auto list = it == table_.end() ? std::make_shared<std::vector<Handler>>()
                                       : std::make_shared<std::vector<Handler>>(*it->second);
        list->push_back(std::move(handler));
        if (it == table_.end())
            table_.emplace(std::string(name), std::move(list));
        else
            it->second = std::move(list);
    }

    // Removes the last registration of the handler; nothing when it was never added.
    static void RemoveListener(std::string_view name, const Handler& handler) {
        std::lock_guard lock(mutex_);
        auto it = table_.find(name);
        if (it == table_.end()) return;
        const std::vector<Handler>& current = *it->second;
        for (size_t i = current.size(); i-- > 0;) {
            if (!(current[i] == handler)) continue;
            if (current.size() == 1) {
                table_.erase(it);
                return;
            }
            auto list = std::make_shared<std::vector<Handler>>(current);
            list->erase(list->begin() + static_cast<long>(i));
            it->second = std::move(list);
            return;
        }
    }

    static void Dispatch(std::string_view name, Args... args) {
        // The lock covers only taking the list, so handlers may add and remove listeners.
        List list;
        {
            std::lock_guard lock(mutex_);
            auto it = table_.find(name);
            if (it == table_.end()) return;
            list = it->second;
        }
        for (const Handler& handler : *list) handler(args...);
    }

  private:
    using List = std::shared_ptr<const std::vector<Handler>>;
    static inline std::mutex mutex_;
    static inline std::map<std::string, List, std::less<>> table_;
};

}  // namespace game
