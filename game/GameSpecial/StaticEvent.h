#pragma once
// A static event of the fighters: a list of handlers raised in registration order, each removed by the
// id its registration returned.
#include <functional>
#include <vector>

namespace game {

template <class... Args>
class StaticEvent {
  public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    bool HasHandlers() const { return !handlers_.empty(); }
    void Raise(Args... args) const {
        // A handler may subscribe or leave while the event runs: run over a copy.
        const std::vector<Entry> copy = handlers_;
        for (const Entry& e : copy) e.handler(args...);
    }

  private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace game
