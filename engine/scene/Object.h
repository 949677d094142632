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

  private:
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
