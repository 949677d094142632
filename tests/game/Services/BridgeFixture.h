#pragma once
// The service managers of the game over the SDK stand-ins, with helpers that read what reached the
// analytics service (the event file) and the log line by line: an event is a whole line, so
// "LevelLoaded_10" must not match "LevelLoaded_105".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/TempFolder.h"
#include "game/Services/ServicesScene.h"

namespace game::test {

class BridgeTest : public testing::Test {
  protected:
    // `sandbox` as the services will find it; Boot loads them and runs the first frame.
    void Boot(engine::sdk::Sandbox sandbox = QuickSandbox()) {
        services = std::make_unique<ServicesScene>(folder.path(), std::move(sandbox));
        services->Boot();
        bridge = Bridge::Instance();
        ASSERT_NE(bridge, nullptr);
    }
    ServicesManager* Start() { return ServicesManager::Instance(); }
    bool AnalyticsReady() { return Start()->isFirebaseInitialized; }

    // Names of the analytics events sent so far, in order, that are one of `names` (all when empty).
    std::vector<std::string> Sent(const std::vector<std::string>& names = {}) {
        std::vector<std::string> out;
        for (const auto& line : services->Events()) {
            if (line.value("sdk", "") != "analytics") continue;
            const std::string name = line.value("name", "");
            if (names.empty() || std::find(names.begin(), names.end(), name) != names.end())
                out.push_back(name);
        }
        return out;
    }
    int Lines(const std::string& text) {
        int n = 0;
        for (const engine::LogLine& line : services->log().Lines()) n += line.text == text;
        return n;
    }

    engine::test::TempFolder folder;
    std::unique_ptr<ServicesScene> services;
    Bridge* bridge = nullptr;
};

}  // namespace game::test
