/*
 * Finds or creates the single bridge on demand and passes requests to the managers, doing nothing
 * when the manager concerned is absent. Analytics and attribution events become closures in two
 * queues that Update drains, the analytics one only while ServicesManager reports ready. Once the
 * registered bridge is destroyed, Instance answers null for the rest of the run, so callers have
 * to test its result.
 */
#include "game/Services/Bridge.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/AdsManager/AdsManager.h"
#include "game/AdsManager/Mediations/AdmobMediation.h"
#include "game/AdsManager/Mediations/MAXMediation.h"
#include "game/CrossAdsManager/CrossAdsManager.h"
#include "game/Services/BridgeSettings.h"
#include "game/ServicesManager/ServicesManager.h"

namespace game {
namespace {

// Pads to at least two digits and never cuts: 7 gives "07", 12 gives "12", 100 gives "100". Event
// names are built from this text, so changing the width would split a level's events over two
// names.
std::string TwoDigits(int lv) {
    std::string text = std::to_string(lv);
    return lv < 10 ? "0" + text : text;
}

// The pointer to member picks which address to read, so the three page methods share one load and
// one null test. Without the settings asset nothing opens.
void OpenPage(std::string BridgeSettings::*page) {
    if (auto settings = BridgeSettings::LoadInstance()) engine::sdk::UrlOpener::Open((*settings).*page);
}

}  // namespace

Bridge* Bridge::Instance() {
    if (applicationIsQuitting) {
        engine::Log::Error(
            "[Singleton] Instance 'Bridge' already destroyed on application quit. Won't create again - "
            "returning "
            "null.");
        return nullptr;
    }
    if (!instance) {
        std::lock_guard lock(lockObject);
        // Tested again under the lock, because a caller that waited for it may find the bridge
        // already set by the one before.
        if (!instance) {
            engine::Scene& scene = engine::Scene::Current();
            Bridge* found = scene.FindObjectOfType<Bridge>(true);
            if (!found) {
                // Through the registry, so the bridge knows its type like one loaded from the scene.
                engine::SceneObject* object = scene.CreateObject("Bridge");
                found = static_cast<Bridge*>(
                    engine::TypeRegistry::AddTo(*object, *engine::TypeRegistry::Find(typeid(Bridge))));
            }
            // Set on both paths, for a bridge found in the scene and for one just created, so
            // later calls skip the search.
            instance = found;
            found->gameObject()->DontDestroyOnLoad();
        }
    }
    return instance.get();
}

void Bridge::Awake() {
    // The first bridge to wake registers itself unless Instance has already done so. Being the
    // registered one already is fine; a different one is a duplicate and removes its whole object.
    if (!instance) {
        instance = this;
        gameObject()->DontDestroyOnLoad();
    } else if (instance.get() != this) {
        scene().Destroy(gameObject());
    }
}

void Bridge::OnDestroy() {
    // A duplicate destroyed by Awake must not set the flag, or Instance would answer null while
    // the real bridge is still alive.
    if (instance.get() == this) applicationIsQuitting = true;
}

void Bridge::Update() {
    ExecuteOnMainThread.RunAll();
    // Events wait, in order, until the analytics service is ready; none is dropped.
    if (IsFirebaseReady()) LogEventFirebaseOnMainThread.RunAll();
}

void Bridge::ShowRewardedAd(std::function<void()> OnCompleted) {
    engine::Log::Info("Show Rewarded Ad");
    // With no ad manager the callback is dropped without being run, so the caller grants no
    // reward.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAd(std::move(OnCompleted));
}

void Bridge::ShowInterstitialAd(bool ignoreAdDuration) {
    engine::Log::Info("Show Interstitial Ad");
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd(ignoreAdDuration);
}

void Bridge::ShowAppOpenAd(bool ignoreAdDuration) {
    engine::Log::Info("Show AppOpen Ad");
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAppOpenAd(ignoreAdDuration);
}

void Bridge::ShowAdmobBannerAd() {
    engine::Log::Info("Show Admob Banner Ad");
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->admob) ads->admob->ShowBannerAd();
}

void Bridge::HideAdmobBannerAd() {
    engine::Log::Info("Hide Admob Banner Ad");
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->admob) ads->admob->HideBannerAd();
}

void Bridge::ShowMaxBannerAd() {
    engine::Log::Info("Show Max Banner Ad");
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->max) ads->max->ShowBannerAd();
}

void Bridge::HideMaxBannerAd() {
    engine::Log::Info("Hide Max Banner Ad");
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->max) ads->max->HideBannerAd();
}

void Bridge::SendEventToFirebase(const std::string& eventName) {
    // The name is captured by value because the event may wait many frames, long after the
    // caller's string is gone. The log line inside marks the sending, not the moment the event was
    // raised.
    LogEventFirebaseOnMainThread.Enqueue([eventName] {
        engine::sdk::Analytics::Get().LogEvent(eventName);
        engine::Log::Info(eventName);
    });
}

void Bridge::SendEventLoadLevel(int lv) {
    std::string text = TwoDigits(lv);
    engine::Log::Info("Load Level " + text);
    SendEventToFirebase("LevelLoaded_" + text);
}

void Bridge::SendEventShowHint(int lv) {
    std::string text = TwoDigits(lv);
    engine::Log::Info("Hint Level " + text);
    SendEventToFirebase("Hint_" + text);
}

// Forwards just the levels listed: 35 is tracked, 36 is ignored. The day of play is added by
// TrackLevelCompletion.
void Bridge::AdvancedTrackingLevelCompleted(int lv) {
    switch (lv) {
        case 5:
        case 10:
        case 35:
        case 50:
        case 100:
        case 150:
        case 200:
            if (ServicesManager* services = ServicesManager::Instance()) services->TrackLevelCompletion(lv);
            break;
        default:
            break;
    }
}

void Bridge::SendEventToAdjust(const std::string& eventToken) {
    // This queue does not wait for analytics, so attribution events leave at the next Update.
    ExecuteOnMainThread.Enqueue([eventToken] {
        engine::sdk::Attribution::Get().TrackEvent({eventToken, std::nullopt, ""});
    });
}

bool Bridge::IsFirebaseReady() const {
    ServicesManager* services = ServicesManager::Instance();
    // A missing services manager counts as not ready, which keeps the events queued.
    return services && services->isFirebaseInitialized;
}

void Bridge::ShowCrossAds(engine::RectTransform* container, float scale, float delayShow) {
    if (!container) return;
    // Sets the scale rather than multiplying it: showing a slot twice at 0.8 leaves it at 0.8, not
    // 0.64.
    container->transform()->SetLocalScale({scale, scale, scale});
    // The slot's placeholder picture goes: from now on the promotion fills the slot.
    if (auto* image = container->gameObject()->GetComponent<engine::UiImage>()) {
        image->SetEnabled(false);
        scene().Destroy(image);
    }
    if (CrossAdsManager* crossAds = CrossAdsManager::Instance()) crossAds->ShowCrossAds(container, delayShow);
}

void Bridge::HideCrossAds(engine::RectTransform*) {
    if (CrossAdsManager* crossAds = CrossAdsManager::Instance()) crossAds->HideCrossAds();
}

void Bridge::OpenRate() {
    OpenPage(&BridgeSettings::rateUrl);
}
void Bridge::TermsOfService() {
    OpenPage(&BridgeSettings::termsOfServiceUrl);
}
void Bridge::PrivacyPolicy() {
    OpenPage(&BridgeSettings::privacyPolicyUrl);
}

// Instance looks the type up in the registry, so creating a bridge on demand depends on this
// registration.
ENGINE_REGISTER_COMPONENT(Bridge)

}  // namespace game
