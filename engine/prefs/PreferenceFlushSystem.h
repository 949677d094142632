#pragma once
// Saves the current preference store at the end of every frame in which something changed.
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class PreferenceFlushSystem final : public SceneSystem {
  public:
    using SceneSystem::SceneSystem;
    int order() const override { return 1000; }  // after captures and everything else of the frame
    void OnEndOfFrame() override { PreferenceStore::Current().FlushIfDirty(); }
};

}  // namespace engine
