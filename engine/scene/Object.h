#pragma once
// Base of scene objects and components: every one carries a shared life token, so weak references can
// tell when their target is gone (generation check without a global table).
#include <memory>

#include "engine/core/LifeToken.h"

namespace engine {

class Object {
  public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return life_; }

  protected:
    friend class Scene;
    // Its memory is kept for another life (an instance pool): references to it read null from now on.
    void Expire() { life_->alive = false; }
    // The next life: references to the one before stay null.
    void Renew() {
        if (life_.use_count() == 1)
            life_->alive = true;
        else
            life_ = std::make_shared<LifeToken>();
    }

  private:
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
