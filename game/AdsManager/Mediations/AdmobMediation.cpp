/*
 * Keeps an app-open ad loaded and a banner turning over through AdMob. Once the SDK reports that
 * it is ready, the callback in Initialize starts both loads. An app-open ad that closes or fails
 * to show loads its successor, while each banner load, good or bad, starts a timer that creates
 * the next view. bannerView is the latest view asked for and currentBannerView the one that has
 * loaded, so the old banner stays until its replacement arrives. On a load result the banner gives
 * way to MAX's if that one is showing or, after a failure, ready.
 */
#include "game/AdsManager/Mediations/AdmobMediation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/AdsManager/AdsManager.h"
#include "game/AdsManager/Mediations/MAXMediation.h"
#include "game/AdsManager/Mediations/RevenueReport.h"
#include "game/Utils/DateTime.h"

namespace game {

using engine::sdk::AdError;
using engine::sdk::AdRequest;
using engine::sdk::AdValue;
using engine::sdk::AppOpenAd;
using engine::sdk::AppOpenAds;
using engine::sdk::BannerView;

namespace {

// One tick is 100 ns, so an hour is 3,600 s x 10,000,000 ticks = 36,000,000,000.
constexpr int64_t kTicksPerHour = 36'000'000'000;

MAXMediation* FirstMediation() {
    AdsManager* ads = AdsManager::Instance();
    return ads ? ads->max.get() : nullptr;
}

}  // namespace

void AdmobMediation::Start() {
    connections_.push_back(AppOpenAds::Get().appStateChanged.Subscribe(
        [this](engine::sdk::AppState s) { OnAppStateChanged(s); }));
}

void AdmobMediation::OnDestroy() {
    connections_.clear();
    // Ads still loading or on screen would call back into this component: they are spent now.
    for (const auto& view : {bannerView, currentBannerView})
        if (view) view->Destroy();
    if (appOpenAd) appOpenAd->Destroy();
    StopRefresh();
}

// Has to run before Initialize, which reads testDeviceId. Without settings the fields keep their
// values; an empty appOpenAdUnitId then turns app-open ads off.
void AdmobMediation::LoadAdsSettings() {
    admobSettings = AdmobSettings::LoadInstance();
    if (!admobSettings) return;
    useCollapsibleBanner = admobSettings->useCollapsibleBanner;
    bannerAdUnitId = admobSettings->androidBannerAdUnitID;
    appOpenAdUnitId = admobSettings->androidAppOpenAdUnitID;
    testDeviceId = admobSettings->testDeviceId;
}

void AdmobMediation::Initialize() {
    // isInitialized is set only in the SDK's callback, so a call made while the first is pending
    // passes this test; isLoadAdmobAds is what keeps the ads from being loaded twice.
    if (isInitialized) return;
    engine::Log::Info("Admob initialization started.");
    AppOpenAds& sdk = AppOpenAds::Get();
    sdk.SetPauseOnBackground(true);
    // The handlers below change this component's fields without locks, so they rely on main-thread
    // delivery.
    sdk.SetDeliverEventsOnMainThread(true);
    engine::sdk::RequestConfiguration configuration;
    configuration.testDeviceIds.push_back("SIMULATOR");
    if (!testDeviceId.empty()) configuration.testDeviceIds.push_back(testDeviceId);
    sdk.SetRequestConfiguration(configuration);
    sdk.Initialize([this](const engine::sdk::InitializationStatus* status) {
        if (!status) {
            engine::Log::Error("Admob initialization failed: no status came back.");
            return;
        }
        for (const engine::sdk::AdapterStatus& adapter : status->adapters)
            engine::Log::Info("Adapter " + adapter.name + " is " + (adapter.ready ? "Ready" : "NotReady"));
        engine::Log::Info("Admob initialization complete.");
        isInitialized = true;
        if (!isLoadAdmobAds) {
            LoadAppOpenAd();
            CreateBannerView();
            isLoadAdmobAds = true;
        }
    });
}

void AdmobMediation::OnAppStateChanged(engine::sdk::AppState state) {
    engine::Log::Info(std::string("App State is ") + engine::sdk::ToString(state));
    if (state == engine::sdk::AppState::Foreground) ShowAppOpenAd(false);
}

bool AdmobMediation::IsAppOpenAdAvailable() const {
    return appOpenAd && appOpenAd->CanShowAd() && DateTime::Now().ticks() < appOpenExpireTime;
}

void AdmobMediation::ShowAppOpenAd(bool ignoreAdDuration) {
    if (appOpenAdUnitId.empty()) return;
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->InFullScreenCoolDown() && !ignoreAdDuration) return;
    if (IsAppOpenAdAvailable()) {
        engine::Log::Info("Show AppOpen Ad");
        if (ads) ads->NoteFullScreenAdShown();
        appOpenAd->Show();
        return;
    }
    engine::Log::Error("AppOpen ad is not ready yet.");
    // This request shows nothing; the load serves a later one. It is also the way back after a
    // failed load, which is not retried by itself.
    LoadAppOpenAd();
}

void AdmobMediation::LoadAppOpenAd() {
    if (appOpenAdUnitId.empty()) return;
    // The old ad is given up before the new one is asked for, so IsAppOpenAdAvailable is false
    // until the load lands.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd = nullptr;
    }
    engine::Log::Info("Loading the app open ad.");
    // The load may finish after the component is gone; testing self first keeps the callback from
    // using a dangling this.
    engine::Ref<AdmobMediation> self(this);
    AppOpenAd::Load(
        appOpenAdUnitId, AdRequest{},
        [this, self](std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error) {
            if (!self) return;
            if (error) {
                engine::Log::Info("App open ad failed to load with error: " + error->message);
                return;
            }
            if (!ad) {
                engine::Log::Info("App open ad failed to load.");
                return;
            }
            engine::Log::Info("App Open ad loaded. Please background the app and return.");
            appOpenAd = ad;
            // Four hours come to 4 x 36,000,000,000 = 144,000,000,000 ticks, counted from the
            // moment of loading.
            appOpenExpireTime = DateTime::Now().ticks() + APPOPEN_TIMEOUT.count() * kTicksPerHour;
            ad->onAdFullScreenContentOpened.Connect(
                [] { engine::Log::Info("AppOpen OnAdFullScreenContentOpened"); });
            ad->onAdImpressionRecorded.Connect([] { engine::Log::Info("AppOpen OnAdImpressionRecorded"); });
            ad->onAdClicked.Connect([] { engine::Log::Info("AppOpen OnAdClicked"); });
            ad->onAdFullScreenContentClosed.Connect([this] {
                if (AdsManager* ads = AdsManager::Instance()) ads->NoteFullScreenAdClosed();
                LoadAppOpenAd();
            });
            ad->onAdFullScreenContentFailed.Connect([this](const AdError&) { LoadAppOpenAd(); });
            // The handler lives in the ad, so it holds a plain pointer: a shared_ptr would make
            // the ad own itself and never be freed.
            ad->onAdPaid.Connect([ad = ad.get()](const AdValue& value) {
                double revenue = RevenueReport::MicrosToRevenue(value.valueMicros);
                std::string network = ad->GetResponseInfo().adSourceName;
                RevenueReport::SendAdRevenue({"admob_sdk", revenue, value.currencyCode, network, "", ""});
                RevenueReport::SendRevenueEvent(revenue, value.currencyCode);
                engine::Log::Info("Track App Open Ad Revenue: " + RevenueReport::Format(revenue) + " - " +
                                  network);
            });
        });
}

void AdmobMediation::CreateBannerView() {
    bannerView = BannerView::Create(bannerAdUnitId,
                                    engine::sdk::AdSize::AnchoredAdaptive(engine::sdk::AdSize::kFullWidth),
                                    engine::sdk::AdPosition::Bottom);
    BannerView* view = bannerView.get();
    // Each load answers for its own view: with two loads in flight, the first to land must not take
    // the other, still empty, view for the one it brought.
    std::weak_ptr<BannerView> loading = bannerView;
    view->onBannerAdLoaded.Connect([this, loading] {
        if (std::shared_ptr<BannerView> loaded = loading.lock()) OnBannerLoaded(loaded);
    });
    view->onBannerAdLoadFailed.Connect([this](const AdError& error) { OnBannerLoadFailed(error); });
    view->onAdFullScreenContentOpened.Connect(
        [] { engine::Log::Info("Banner OnAdFullScreenContentOpened"); });
    view->onAdFullScreenContentClosed.Connect(
        [] { engine::Log::Info("Banner OnAdFullScreenContentClosed"); });
    view->onAdPaid.Connect([view](const AdValue& value) {
        double revenue = RevenueReport::MicrosToRevenue(value.valueMicros);
        std::string network = view->GetResponseInfo().adSourceName;
        RevenueReport::SendAdRevenue({"admob_sdk", revenue, value.currencyCode, network, "", ""});
        RevenueReport::SendRevenueEvent(revenue, value.currencyCode);
        engine::Log::Info("Track Banner Ad Revenue: " + RevenueReport::Format(revenue) + " - " + network);
    });
    LoadBannerAd();
}

void AdmobMediation::LoadBannerAd() {
    engine::Log::Info("Loading the banner ad.");
    AdRequest request;
    if (useCollapsibleBanner) request.extras.emplace_back("collapsible", "bottom");
    bannerView->LoadAd(request);
}

void AdmobMediation::OnBannerLoaded(const std::shared_ptr<BannerView>& loaded) {
    engine::Log::Info("Banner was loaded.");
    // The same view can report another load; it must not be destroyed as its own predecessor.
    if (currentBannerView && currentBannerView != loaded) {
        currentBannerView->Hide();
        currentBannerView->Destroy();
        currentBannerView = nullptr;
    }
    currentBannerView = loaded;
    StopRefresh();
    isShowingBannerAd_ = true;
    StartRefresh();
    // This comes after the flag is set, because HideBannerAd returns at once when the banner
    // counts as hidden. Hiding also stops the timer just started.
    if (MAXMediation* max = FirstMediation(); max && max->IsShowingBannerAd()) HideBannerAd();
}

void AdmobMediation::OnBannerLoadFailed(const AdError& error) {
    engine::Log::Info("Failed to load banner. Error: " + error.ToString());
    // A failure waits the same time as a success before the next try. If MAX takes over,
    // HideBannerAd ends that timer, but only when a banner was showing here; otherwise the retry
    // goes on.
    StopRefresh();
    StartRefresh();
    if (MAXMediation* max = FirstMediation(); max && max->IsBannerAdReady()) {
        HideBannerAd();
        max->ShowBannerAd();
    }
}

// Runs once and does not loop: the next round starts when the load it causes succeeds or fails.
// bannerRefreshTime is read as the wait begins, so a new value applies from the following wait.
engine::Sequence AdmobMediation::RefreshBannerAd() {
    co_await engine::WaitSeconds{bannerRefreshTime};
    CreateBannerView();
}

void AdmobMediation::StartRefresh() {
    refreshBannerSequence = StartSequence(RefreshBannerAd());
}

void AdmobMediation::StopRefresh() {
    if (refreshBannerSequence) StopSequence(refreshBannerSequence);
    refreshBannerSequence = {};
}

// Puts the kept banner back at once and asks for a fresh one, whose result restarts the timer
// HideBannerAd stopped. Does nothing until a first banner has loaded.
void AdmobMediation::ShowBannerAd() {
    if (!currentBannerView || isShowingBannerAd_) return;
    engine::Log::Info("Showing banner view.");
    currentBannerView->Show();
    isShowingBannerAd_ = true;
    CreateBannerView();
}

void AdmobMediation::HideBannerAd() {
    if (!isShowingBannerAd_) return;
    engine::Log::Info("Hiding Admob banner view.");
    // The view is hidden, not destroyed, so ShowBannerAd can bring it back without waiting for a
    // load.
    if (currentBannerView) currentBannerView->Hide();
    isShowingBannerAd_ = false;
    StopRefresh();
}

void AdmobMediation::ShowAdInspector() {
    engine::Log::Info("Opening ad Inspector.");
    // The callback captures nothing, so it may arrive after this component is gone.
    AppOpenAds::Get().OpenAdInspector([](const std::optional<AdError>& error) {
        if (error)
            engine::Log::Info("Ad Inspector failed to open with error: " + error->ToString());
        else
            engine::Log::Info("Ad Inspector opened successfully.");
    });
}

ENGINE_REGISTER_COMPONENT(AdmobMediation)

}  // namespace game
