#pragma once
// Stand-in of a fallback ad network addressed by placement, reporting through listener objects: start-up,
// load and show, with a completion state for each show (skipped when the viewer closed it early). Every
// notification comes on the main thread. The listeners must outlive their calls. Sandbox key:
// "fallbackAds".
#include <map>
#include <memory>
#include <string>

#include "engine/sdk/AdInventory.h"

namespace engine::sdk {

enum class FallbackInitError { Internal, InvalidArgument, AdBlockerDetected };
enum class FallbackLoadError { InitializeFailed, Internal, InvalidArgument, NoFill, Timeout };
enum class FallbackShowError {
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};
enum class ShowCompletionState { Skipped, Completed, Unknown };

const char* ToString(FallbackInitError error);
const char* ToString(FallbackLoadError error);
const char* ToString(FallbackShowError error);
const char* ToString(ShowCompletionState state);

class FallbackInitializationListener {
  public:
    virtual ~FallbackInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(FallbackInitError error, const std::string& message) = 0;
};

class FallbackLoadListener {
  public:
    virtual ~FallbackLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, FallbackLoadError error,
                                  const std::string& message) = 0;
};

class FallbackShowListener {
  public:
    virtual ~FallbackShowListener() = default;
    virtual void OnShowFailure(const std::string& placement, FallbackShowError error,
                               const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placement) = 0;
    virtual void OnShowClick(const std::string& placement) = 0;
    virtual void OnShowComplete(const std::string& placement, ShowCompletionState state) = 0;
};

class FallbackAds {
  public:
    static constexpr const char* kKey = "fallbackAds";

    explicit FallbackAds(SdkSystem& sdk) : sdk_(sdk) {}
    static FallbackAds& Get() { return SdkSystem::Current().fallbackAds(); }

    bool IsInitialized() const { return initialized_; }
    bool IsSupported() const { return true; }
    void Initialize(const std::string& gameId, bool testMode, FallbackInitializationListener* listener);
    bool testMode() const { return testMode_; }
    // Placements whose names contain "ewarded" show as rewarded ads, the others as interstitials.
    void Load(const std::string& placement, FallbackLoadListener* listener);
    void Show(const std::string& placement, FallbackShowListener* listener);
    bool IsReady(const std::string& placement) const;

  private:
    AdInventory& InventoryFor(const std::string& placement);

    SdkSystem& sdk_;
    bool initializing_ = false, initialized_ = false, testMode_ = false;
    std::map<std::string, std::unique_ptr<AdInventory>> placements_;
};

}  // namespace engine::sdk
