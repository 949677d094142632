#pragma once
// Implemented by a component of a pooled object that must reset itself when it leaves the pool again.
#include <string>

namespace game {

class IRetrievedPoolObject {
  public:
    virtual ~IRetrievedPoolObject() = default;
    virtual void RetrievedFromPool(const std::string& templateName) = 0;
};

}  // namespace game
