#pragma once
// A headless scene with the SDK stand-ins and a fresh data folder (events.jsonl lands there).
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/prefs/TempFolder.h"
#include "engine/sdk/SdkSystem.h"
#include "engine/testing/Harness.h"

namespace engine::test {

class SdkScene {
  public:
    explicit SdkScene(sdk::Sandbox sandbox = sdk::Sandbox::Default())
        : previousDataPath_(Application::persistentDataPath()) {
        Application::SetPersistentDataPath(folder.path().string());
        sdk::Sandbox::SetCurrent(std::move(sandbox));
        sdk_ = &harness.scene().System<sdk::SdkSystem>();
    }
    ~SdkScene() {
        sdk_->WaitForThreads();
        Application::SetPersistentDataPath(previousDataPath_);
        sdk::Sandbox::SetCurrent(sdk::Sandbox::Default());
    }
    SdkScene(const SdkScene&) = delete;
    SdkScene& operator=(const SdkScene&) = delete;

    sdk::SdkSystem& sdk() { return *sdk_; }
    // Runs frames for `seconds`, then lets the SDK threads finish and one more frame drain what they queued.
    void Settle(float seconds) {
        harness.Advance(seconds);
        sdk_->WaitForThreads();
        harness.Step();
    }

    // Steps frames, sleeping a little between them, until pred holds or `wallSeconds` of wall-clock time
    // have gone (work on real threads, such as web requests, needs real time).
    template <class Pred>
    bool StepUntil(Pred pred, double wallSeconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!pred() && std::chrono::steady_clock::now() < end) {
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }

    TempFolder folder;
    Harness harness;

  private:
    std::string previousDataPath_;
    sdk::SdkSystem* sdk_;
};

}  // namespace engine::test
