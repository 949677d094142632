#pragma once
// A banner of the app-open network, anchored at the bottom at the screen's full width. It is visible
// from creation: a loaded banner is on screen until hidden. A request with the extra "collapsible" opens
// tall and folds down.
#include <memory>
#include <string>

#include "engine/sdk/AppOpenAds.h"

namespace engine::sdk {

// Adaptive anchored size: the given width, the height the network picks for it.
struct AdSize {
    int width = 320, height = 50;
    static constexpr int kFullWidth = -1;
    static AdSize AnchoredAdaptive(int width);
};

enum class AdPosition { Bottom, Top };

class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    static std::shared_ptr<BannerView> Create(std::string unit, AdSize size, AdPosition position);
    ~BannerView();

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool destroyed() const { return destroyed_; }
    bool onScreen() const;
    bool collapsible() const { return collapsible_; }
    const std::string& unit() const { return unit_; }
    const AdSize& size() const { return size_; }
    ResponseInfo GetResponseInfo() const { return response_; }

    Signal<> onBannerAdLoaded;
    Signal<const AdError&> onBannerAdLoadFailed;
    Signal<> onAdFullScreenContentOpened;
    Signal<> onAdFullScreenContentClosed;
    Signal<const AdValue&> onAdPaid;

    BannerView(SdkSystem& sdk, std::string unit, AdSize size, AdPosition position);

  private:
    void Refresh();

    SdkSystem& sdk_;
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    ResponseInfo response_;
    int owner_;
    long loadSerial_ = 0;
    bool loaded_ = false, visible_ = true, destroyed_ = false, collapsible_ = false;
};

}  // namespace engine::sdk
