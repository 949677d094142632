#pragma once
// Stand-in of a social-network SDK: asynchronous start-up (the completion runs whether or not it
// succeeded; ask IsInitialized), a hide-app notification, and the app-activation event (logged).
#include <functional>

#include "engine/sdk/SdkSystem.h"

namespace engine::sdk {

class SocialSdk {
  public:
    explicit SocialSdk(SdkSystem& sdk) : sdk_(sdk) {}
    static SocialSdk& Get() { return SdkSystem::Current().social(); }

    bool IsInitialized() const { return initialized_; }
    // onHideApp(gameShown) is raised when the SDK covers the app (never in the sandbox).
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp);
    void ActivateApp();
    int activations() const { return activations_; }

  private:
    SdkSystem& sdk_;
    bool initializing_ = false, initialized_ = false;
    int activations_ = 0;
    std::function<void(bool)> onHideApp_;
};

}  // namespace engine::sdk
