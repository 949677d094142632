#pragma once
// An event widgets raise: the handlers bound by name in data (a JSON list of EventBinding values), then the
// listeners code added. EventOf<float> passes a float along (a slider's value); Event passes nothing.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/resources/EventBinding.h"

namespace engine {

template <class A>
struct EventSignature {
    using Param = std::conditional_t<std::is_same_v<A, std::string>, const std::string&, A>;
    using Listener = std::function<void(Param)>;
};
template <>
struct EventSignature<void> {
    using Param = void;
    using Listener = std::function<void()>;
};

template <class A>
class EventOf {
  public:
    using Param = typename EventSignature<A>::Param;
    using Listener = typename EventSignature<A>::Listener;

    std::vector<EventBinding> bindings;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    // Code listeners only: handlers bound in data stay.
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Handlers and listeners may add or remove listeners: the ones present when the call began all run.
    template <class... V>
    void Invoke(const V&... value) {
        static_assert(sizeof...(V) == (std::is_void_v<A> ? 0 : 1), "Invoke takes the event's value");
        for (size_t i = 0; i < bindings.size(); ++i) bindings[i].Invoke(static_cast<Param>(value)...);
        auto listeners = listeners_;
        for (auto& entry : listeners) entry.second(static_cast<Param>(value)...);
    }

    static constexpr HandlerValue kValue = std::is_void_v<A>          ? HandlerValue::None
                                           : std::is_same_v<A, bool>  ? HandlerValue::Bool
                                           : std::is_same_v<A, int>   ? HandlerValue::Int
                                           : std::is_same_v<A, float> ? HandlerValue::Float
                                                                      : HandlerValue::String;

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

using Event = EventOf<void>;

template <class A>
struct FieldCodec<EventOf<A>> {
    static_assert(std::is_void_v<A> || std::is_same_v<A, bool> || std::is_same_v<A, int> ||
                  std::is_same_v<A, float> || std::is_same_v<A, std::string>);
    static bool Read(const Json& j, EventOf<A>& out, ReadContext& ctx) {
        if (!j.is_array()) return ctx.Error("a list of handlers \"Type.Method\""), false;
        // Sized first: resolving the targets later writes into these elements.
        out.bindings.clear();
        out.bindings.resize(j.size());
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            PathScope scope(ctx, std::to_string(i));
            ok = EventBinding::Read(j[i], out.bindings[i], ctx, EventOf<A>::kValue) && ok;
        }
        return ok;
    }
    static Json Write(const EventOf<A>& v, WriteContext& ctx) {
        Json out = Json::array();
        for (const EventBinding& b : v.bindings)
            if (Json one = EventBinding::Write(b, ctx); !one.is_null()) out.push_back(std::move(one));
        return out;
    }
};

}  // namespace engine
