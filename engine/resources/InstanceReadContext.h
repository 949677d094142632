#pragma once
// What a template instance offers field codecs beyond plain references: a step run once every object of
// the instance exists, given the instance's roots (handlers bound by "Type.Method" look there first).
#include <functional>
#include <vector>

#include "engine/resources/LoadContext.h"

namespace engine {

class InstanceReadContext : public LoadContext {
  public:
    using LoadContext::LoadContext;
    // Errors reported from `resolve` are placed where it was deferred.
    virtual void DeferToInstance(std::function<void(const std::vector<SceneObject*>& roots)> resolve) = 0;
};

}  // namespace engine
