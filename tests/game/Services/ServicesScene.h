#pragma once
// The service managers of the game ("Scenes/Services": ad manager with its four network wrappers, cross
// promotion, services start-up, bridge) over the SDK stand-ins, with a data folder and a preference store
// of their own. The sandbox starts quick and predictable (every start-up instant, loads 1 s, shows 2 s,
// notifications on the main thread); a test changes it before Boot.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempFolder.h"
#include "engine/resources/SceneLoader.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/SdkScene.h"
#include "engine/sdk/SdkSystem.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/testing/Harness.h"
#include "game/AdsManager/AdsManager.h"
#include "game/AdsManager/Mediations/AdmobMediation.h"
#include "game/AdsManager/Mediations/BackupAdsMediation.h"
#include "game/AdsManager/Mediations/IronSourceMediation.h"
#include "game/AdsManager/Mediations/MAXMediation.h"
#include "game/CrossAdsManager/CrossAdsManager.h"
#include "game/Services/Bridge.h"
#include "game/ServicesManager/ServicesManager.h"

namespace game::test {

inline engine::sdk::Sandbox QuickSandbox() {
    engine::sdk::Sandbox s = engine::sdk::Sandbox::Default();
    for (auto& [key, n] : s.networks) {
        n.initSeconds = 0;
        n.loadSecondsMin = n.loadSecondsMax = 1;
        n.showSeconds = 2;
        n.skipAfterSeconds = 1;
        n.threadedNotifications = false;
    }
    s.networks["headerBidding"].loadSecondsMin = s.networks["headerBidding"].loadSecondsMax = 0;
    s.network("unitMediation").revenueMin = s.network("unitMediation").revenueMax = 0.004;
    s.network("appKeyMediation").revenueMin = s.network("appKeyMediation").revenueMax = 0.006;
    s.dependencySeconds = 0;
    s.socialSeconds = 0;
    s.remoteConfig.fetchSeconds = 0;
    s.messaging.tokenSeconds = 0;
    s.messaging.threaded = false;
    return s;
}

class ServicesScene {
  public:
    // `folder`: the data folder (a second run passes the first run's folder).
    explicit ServicesScene(const std::filesystem::path& folder, engine::sdk::Sandbox sandbox = QuickSandbox())
        : previousDataPath_(engine::Application::persistentDataPath()),
          store_(std::make_unique<engine::PreferenceStore>(folder)) {
        engine::Application::SetPersistentDataPath(folder.string());
        engine::PreferenceStore::SetCurrent(store_.get());
        engine::sdk::Sandbox::SetCurrent(std::move(sandbox));
        harness = std::make_unique<engine::Harness>();
        sdk = &harness->scene().System<engine::sdk::SdkSystem>();
    }
    ~ServicesScene() {
        sdk->WaitForThreads();
        harness.reset();
        engine::PreferenceStore::SetCurrent(nullptr);
        engine::Application::SetPersistentDataPath(previousDataPath_);
        engine::sdk::Sandbox::SetCurrent(engine::sdk::Sandbox::Default());
    }
    ServicesScene(const ServicesScene&) = delete;
    ServicesScene& operator=(const ServicesScene&) = delete;

    // Loads the managers and runs their first frame.
    void Boot() {
        ASSERT_TRUE(engine::SceneLoader::LoadScene(harness->scene(), "Scenes/Services"));
        harness->Step();
        ads = AdsManager::Instance();
        ASSERT_NE(ads, nullptr);
    }
    void Advance(float seconds) { harness->Advance(seconds); }
    // Steps frames, sleeping a little between them, until pred holds or a few seconds of wall-clock time
    // have gone (web requests run on real threads and need real time).
    template <class Pred>
    bool StepUntil(Pred pred, double wallSeconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!pred() && std::chrono::steady_clock::now() < end) {
            harness->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }
    void Step(int frames = 1) { harness->Step(frames); }
    engine::sdk::Sandbox& sandbox() { return sdk->sandbox(); }
    engine::sdk::AdScreen& screen() { return sdk->adScreen(); }
    engine::LogCapture& log() { return harness->log(); }
    engine::PreferenceStore& store() { return *store_; }
    std::vector<nlohmann::ordered_json> Events() {
        return engine::sdk::EventLog::ReadAll(
            std::filesystem::path(engine::Application::persistentDataPath()) / "events.jsonl");
    }

    std::unique_ptr<engine::Harness> harness;
    engine::sdk::SdkSystem* sdk = nullptr;
    AdsManager* ads = nullptr;

  private:
    std::string previousDataPath_;
    std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace game::test
