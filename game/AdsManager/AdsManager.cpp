#include "game/AdsManager/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/AdsManager/Mediations/AdmobMediation.h"
#include "game/AdsManager/Mediations/MAXMediation.h"

namespace game {

void AdsManager::Awake() {
    SingletonServices::Awake();
    if (!isInstance()) return;
    // No interstitial during the first adDuration seconds of the run.
    lastTimeShowAd = lastTimeShowFullScreenAd = engine::Time::time();
}

void AdsManager::Update() {
    ExecuteOnMainThread.RunAll();
}

void AdsManager::ShowInterstitialAd(bool ignoreAdDuration) {
    ExecuteOnMainThread.Enqueue([this, ignoreAdDuration] { ShowInterstitialNow(ignoreAdDuration); });
}

void AdsManager::ShowRewardedAd(std::function<void()> OnCompleted) {
    ExecuteOnMainThread.Enqueue(
        [this, OnCompleted = std::move(OnCompleted)] { ShowRewardedNow(OnCompleted); });
}

void AdsManager::ShowAppOpenAd(bool ignoreAdDuration) {
    if (admob) admob->ShowAppOpenAd(ignoreAdDuration);
}

void AdsManager::ShowInterstitialNow(bool ignoreAdDuration) {
    const float now = engine::Time::time();
    if (now - lastTimeShowAd < adDuration && !ignoreAdDuration) return;
    lastTimeShowFullScreenAd = now;
    OpenTestAd(nullptr);
}

void AdsManager::ShowRewardedNow(std::function<void()> OnCompleted) {
    lastTimeShowFullScreenAd = engine::Time::time();
    OpenTestAd(std::move(OnCompleted));
}

bool AdsManager::IsShowingTestAd() const {
    // A deactivated manager ends its sequences without a word, so the handle alone is not enough.
    return testAd_ && scene().scheduler().IsRunning(testAd_);
}

bool AdsManager::OpenTestAd(std::function<void()> onWatched) {
    if (IsShowingTestAd()) {
        engine::Log::Warning("Test ad already showing; the new request shows nothing");
        return false;
    }
    onWatched_ = std::move(onWatched);
    testAd_ = StartSequence(RunTestAd());
    return true;
}

engine::Sequence AdsManager::RunTestAd() {
    engine::Log::Info("Test ad opened");
    co_await engine::WaitRealSeconds{testAdSeconds};
    CloseTestAd(true);
}

void AdsManager::CloseTestAd() {
    if (!IsShowingTestAd()) return;
    StopSequence(testAd_);
    CloseTestAd(false);
}

void AdsManager::CloseTestAd(bool watched) {
    testAd_ = {};
    lastTimeShowAd = engine::Time::time();
    engine::Log::Info(watched ? "Test ad watched to the end" : "Test ad closed early");
    std::function<void()> reward = std::exchange(onWatched_, nullptr);
    if (watched && reward) reward();
}

ENGINE_REGISTER_COMPONENT(AdsManager)

}  // namespace game
