#pragma once
// An action with no, one or two arguments that knows which handler it is, so that a listener can be
// removed again by naming the same handler:
// - an object and one of its member functions: the same object and member are the same handler;
// - a free function: the same function is the same handler;
// - any other callable (a lambda): each Callback made from it is a handler of its own, shared by its
//   copies; keep the Callback to remove it later.
#include <cassert>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace game {

template <class F, class Self, class... Args>
inline constexpr bool kOtherCallable =
    std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Self>;

template <class... Args>
class Callback {
  public:
    Callback() = default;

    Callback(void (*function)(Args...))
        : call_(function), identity_(std::make_shared<Same<void (*)(Args...)>>(function)) {
        assert(function != nullptr);
    }

    template <class C>
    Callback(C* object, void (C::*method)(Args...))
        : call_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }),
          identity_(std::make_shared<Same<std::pair<C*, void (C::*)(Args...)>>>(std::pair(object, method))) {
        assert(object != nullptr && method != nullptr);
    }

    template <class C>
    Callback(const C* object, void (C::*method)(Args...) const)
        : call_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }),
          identity_(std::make_shared<Same<std::pair<const C*, void (C::*)(Args...) const>>>(
              std::pair(object, method))) {
        assert(object != nullptr && method != nullptr);
    }

    template <class F, std::enable_if_t<kOtherCallable<F, Callback, Args...>, int> = 0>
    Callback(F callable) : call_(std::move(callable)), identity_(std::make_shared<Unique>()) {}

    void operator()(Args... args) const { call_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(call_); }

    bool operator==(const Callback& other) const {
        if (!identity_ || !other.identity_) return identity_ == other.identity_;
        return identity_->Equals(*other.identity_);
    }

  private:
    struct Identity {
        virtual ~Identity() = default;
        virtual bool Equals(const Identity& other) const = 0;
    };
    template <class Key>
    struct Same final : Identity {
        explicit Same(Key k) : key(k) {}
        bool Equals(const Identity& other) const override {
            auto* same = dynamic_cast<const Same*>(&other);
            return same != nullptr && same->key == key;
        }
        Key key;
    };
    struct Unique final : Identity {
        bool Equals(const Identity& other) const override { return this == &other; }
    };

    std::function<void(Args...)> call_;
    std::shared_ptr<const Identity> identity_;
};

}  // namespace game
