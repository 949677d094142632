#pragma once
// Cross promotion of the maker's other apps: parses the remote list ("ad_inhouse"), downloads each app's
// video once into the data folder as cache{id}.mp4, remembers what it downloaded in the preference store,
// and shows a randomly chosen downloaded promotion in whichever screen slot asks. One view serves the
// whole game; showing it in a slot moves it there.
//
// InitCrossAds only queues its work on ExecuteOnMainThread (safe from any thread), run in the next
// per-frame step. Downloads are timed sequences waiting on real web requests.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/VideoPlayer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CrossAds/CrossAdsInfo.h"
#include "game/CrossAds/CrossAdsPanel.h"
#include "game/Singleton/SingletonServices.h"

namespace game {

class CrossAdsManager : public SingletonServices<CrossAdsManager> {
  public:
    static constexpr const char* CROSS_ADS_INFO = "CROSS_ADS_INFO";
    static constexpr const char* CROSS_ADS_TOTAL = "CROSS_ADS_TOTAL";
    static constexpr const char* VideoCachePath = "/cache{0}.mp4";

    engine::Ref<CrossAdsPanel> crossAdsPanel;
    engine::Ref<engine::sdk::VideoPlayer> videoPlayer;
    engine::Ref<engine::SceneObject> viewFrame;
    engine::Ref<engine::SceneObject> objCrossAds;
    engine::Ref<engine::CanvasGroup> viewFrameCanvasGroup;
    engine::Ref<engine::Text> textGameName;
    CrossAdsInfo input;
    std::vector<CrossAdsInfo> listCrossAdsInfo;
    engine::sdk::MainThreadQueue ExecuteOnMainThread;

    static int CrossAdsTotal();
    static void SetCrossAdsTotal(int total);

    void InitCrossAds(const engine::sdk::ConfigValue& item);
    void ShowCrossAds(engine::RectTransform* containter, float delay);
    void HideCrossAds();
    std::optional<CrossAdsInfo> LoadCrossAdsInfo(int index) const;
    void SaveCrossAdsInfo(const CrossAdsInfo& crossAdsInfo, int index);
    static std::string GetCachePath(const CrossAdsInfo& adsInfo);
    engine::Sequence DownloadVideo(CrossAdsInfo crossAdsInfo, int index);
    void LoadLinkGame();

    void Start() override;
    void Update() override;

  private:
    void SetUpView();
    void Reveal();
    void CancelReveal();

    engine::Tween pendingReveal;  // the delayed reveal of the slot that asked last
};

}  // namespace game
