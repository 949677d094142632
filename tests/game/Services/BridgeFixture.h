#pragma once
// A scene with the bridge and the services start-up, settings in a memory store, and helpers that read
// the log line by line (events are whole log lines, so "LevelLoaded_10" must not match "LevelLoaded_105").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "game/Services/Bridge.h"
#include "game/ServicesManager/ServicesManager.h"

namespace game::test {

class BridgeTest : public testing::Test {
  protected:
    BridgeTest() {
        engine::PreferenceStore::SetCurrent(&store);
        bridge = Bridge::Instance();
        services = ServicesManager::Instance();
    }
    ~BridgeTest() override { engine::PreferenceStore::SetCurrent(nullptr); }

    // Runs the first frame (the services start up) and then holds the analytics service back.
    void StartNotReady() {
        h.Step();
        services->isFirebaseInitialized = false;
        h.log().Clear();
    }

    int Lines(const std::string& text) const {
        int n = 0;
        for (const engine::LogLine& line : h.log().Lines()) n += line.text == text;
        return n;
    }
    // The log lines that are one of `texts`, in the order they were written.
    std::vector<std::string> LinesAmong(const std::vector<std::string>& texts) const {
        std::vector<std::string> out;
        for (const engine::LogLine& line : h.log().Lines())
            for (const std::string& t : texts)
                if (line.text == t) out.push_back(t);
        return out;
    }

    engine::PreferenceStore store;
    mutable engine::Harness h;
    Bridge* bridge = nullptr;
    ServicesManager* services = nullptr;
};

}  // namespace game::test
