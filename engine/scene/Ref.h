#pragma once
// Weak reference to a scene object or component: reads as null once its target is destroyed.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            life_ = static_cast<const Object*>(target)->Life();
            ptr_ = target;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // It was set to something that has been destroyed since (unlike a reference that was never set).
    bool expired() const { return life_ && !life_->alive; }
    operator T*() const { return get(); }
    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // Starts loading the life token and the first `bytes` of the target (alive or not) for a loop that
    // reads them a little later.
    void Prefetch(size_t bytes = 64) const {
        __builtin_prefetch(life_.get());
        const char* at = reinterpret_cast<const char*>(ptr_);
        for (size_t offset = 0; ptr_ && offset < bytes; offset += 64) __builtin_prefetch(at + offset);
    }

  private:
    std::shared_ptr<LifeToken> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
