/*
 * Runs the fallback network's interstitial and rewarded placements, acting as the listener for the
 * SDK's init, load and show callbacks. LoadAdsSettings supplies the ids that Initialize and the
 * loads use; a completed initialization loads both placements, and a completed show queues a
 * reload of its own. Rewards and reloads wait in ExecuteOnMainThread until Update runs them. Shows
 * also stamp the ads manager's lastTimeShowAd, which other ad code can read.
 */
#include "game/AdsManager/Mediations/BackupAdsMediation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/AdsManager/AdsManager.h"

namespace game {

using engine::sdk::FallbackAds;

namespace {

// Does nothing when there is no ads manager.
void MarkAdTime() {
    if (AdsManager* ads = AdsManager::Instance()) ads->lastTimeShowAd = engine::Time::time();
}

}  // namespace

void BackupAdsMediation::LoadAdsSettings() {
    backupAdsSettings = BackupAdsSettings::LoadInstance();
    // Without settings the ids keep their earlier values.
    if (!backupAdsSettings) return;
    backupAdsGameId = backupAdsSettings->androidGameID;
    backupAdsInterstitialAdUnitId = backupAdsSettings->androidInterstitialAdUnitID;
    backupAdsRewardedAdUnitId = backupAdsSettings->androidRewardedAdUnitID;
}

void BackupAdsMediation::Initialize() {
    FallbackAds& sdk = FallbackAds::Get();
    // The SDK is shared by the whole process, so its own state is checked beside this component's
    // flag.
    if (isInitialized || sdk.IsInitialized() || !sdk.IsSupported()) return;
    sdk.Initialize(backupAdsGameId, false, this);
}

void BackupAdsMediation::OnInitializationComplete() {
    engine::Log::Info("Backup Ads initialization complete.");
    // Loading starts here because the placements can be requested only once the SDK is up.
    isInitialized = true;
    BackupAdsLoadAd();
}

// isInitialized stays false, so Initialize may be called again.
void BackupAdsMediation::OnInitializationFailed(engine::sdk::FallbackInitError error,
                                                const std::string& message) {
    engine::Log::Warning(std::string("Backup Ads Initialization Failed: ") + engine::sdk::ToString(error) +
                         " - " + message);
}

void BackupAdsMediation::BackupAdsLoadAd() {
    engine::Log::Info("Backup Ads loading Ad Units.");
    FallbackAds::Get().Load(backupAdsInterstitialAdUnitId, this);
    FallbackAds::Get().Load(backupAdsRewardedAdUnitId, this);
}

void BackupAdsMediation::OnAdLoaded(const std::string& placement) {
    engine::Log::Info("Ad Loaded: " + placement);
}

// Only logs; no retry is scheduled from here.
void BackupAdsMediation::OnAdFailedToLoad(const std::string& placement, engine::sdk::FallbackLoadError error,
                                          const std::string& message) {
    engine::Log::Info("Error loading Ad Unit " + placement + ": " + engine::sdk::ToString(error) + " - " +
                      message);
}

void BackupAdsMediation::ShowInterstitialAd() {
    // Stamped before the show is requested, so the time moves even if the show then fails.
    MarkAdTime();
    FallbackAds::Get().Show(backupAdsInterstitialAdUnitId, this);
}

void BackupAdsMediation::ShowRewardedAd(std::function<void()> OnCompleted) {
    // Stored before Show so that the completion finds it; a callback left from an earlier show is
    // replaced.
    OnRewardEarned = std::move(OnCompleted);
    MarkAdTime();
    FallbackAds::Get().Show(backupAdsRewardedAdUnitId, this);
}

void BackupAdsMediation::OnShowFailure(const std::string& placement, engine::sdk::FallbackShowError error,
                                       const std::string& message) {
    engine::Log::Info("Error showing Ad Unit " + placement + ": " + engine::sdk::ToString(error) + " - " +
                      message);
}

void BackupAdsMediation::OnShowStart(const std::string& placement) {
    engine::Log::Info("Start Show Ad Unit " + placement);
}

void BackupAdsMediation::OnShowClick(const std::string& placement) {
    engine::Log::Info("Click Ad Unit " + placement);
}

// Serves both placements. The ad time is stamped again here, so an interval measured from it
// starts at the end of the ad and not at its beginning.
void BackupAdsMediation::OnShowComplete(const std::string& placement,
                                        engine::sdk::ShowCompletionState state) {
    engine::Log::Info("Complete Show Ad Unit " + placement);
    MarkAdTime();
    // A reward needs both the rewarded placement and a Completed state; a skipped video or an
    // interstitial falls through to the reload.
    if (placement == backupAdsRewardedAdUnitId && state == engine::sdk::ShowCompletionState::Completed)
        ExecuteOnMainThread.Enqueue([this] {
            MarkAdTime();
            if (OnRewardEarned) OnRewardEarned();
            // Cleared after use so that one request cannot pay out twice.
            OnRewardEarned = nullptr;
        });
    // The placement is copied because the queued call runs after this callback has returned and
    // its reference may be gone.
    ExecuteOnMainThread.Enqueue([this, placement] { FallbackAds::Get().Load(placement, this); });
}

void BackupAdsMediation::Update() {
    // Queued rewards and reloads wait until this runs, so they need the component to be updating.
    ExecuteOnMainThread.RunAll();
}

ENGINE_REGISTER_COMPONENT(BackupAdsMediation)

}  // namespace game
