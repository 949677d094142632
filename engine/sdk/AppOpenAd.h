#pragma once
// An app-open ad of the app-open network: loaded once, shown once, then spent.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/AppOpenAds.h"

namespace engine::sdk {

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
  public:
    using LoadCallback =
        std::function<void(std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error)>;
    static constexpr int kNotReady = 3;

    // Loads an ad for the unit; the callback gets the ad, or an error (an ad event of the network).
    static void Load(const std::string& unit, const AdRequest& request, LoadCallback callback);

    bool CanShowAd() const { return !shown_ && !destroyed_; }
    void Show();
    // A destroyed ad raises no further notifications.
    void Destroy() { destroyed_ = true; }
    ResponseInfo GetResponseInfo() const { return response_; }
    double revenue() const { return revenue_; }

    Signal<> onAdFullScreenContentOpened;
    Signal<> onAdFullScreenContentClosed;
    Signal<const AdError&> onAdFullScreenContentFailed;
    Signal<> onAdImpressionRecorded;
    Signal<> onAdClicked;
    Signal<const AdValue&> onAdPaid;

    AppOpenAd(std::string unit, double revenue, ResponseInfo response)
        : unit_(std::move(unit)), revenue_(revenue), response_(std::move(response)) {}

  private:
    std::string unit_;
    double revenue_;
    ResponseInfo response_;
    bool shown_ = false;
    std::atomic<bool> destroyed_{false};  // read by events raised on the SDK's thread
};

}  // namespace engine::sdk
