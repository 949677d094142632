#pragma once
// The shipped puzzle levels in a small game scene: a shaken camera with its screen adaptation, the
// screen controller, the sound manager with an effect player, the level parent and the game controller
// that loads the levels. Settings start empty in a memory store; sounds go to a recording device.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Screen.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/GameController/GameController.h"
#include "game/Level/LevelContent.h"

namespace game::test {

class PuzzleLevelTest : public testing::Test {
  protected:
    PuzzleLevelTest() : PuzzleLevelTest(1.f / 60.f) {}
    // Frames of this many seconds (a slow device runs several physics steps per frame).
    explicit PuzzleLevelTest(float frameTime);
    ~PuzzleLevelTest() override;

    // Loads level n through the game controller and runs its first frame.
    LevelContent* Load(int n);
    // The object at a path below the loaded level ("Ragdoll/Head").
    engine::SceneObject* InLevel(const std::string& path) const;
    engine::Vec2 ToScreen(engine::Vec2 world) const;
    engine::Vec2 WorldOf(const std::string& path) const;

    engine::PreferenceStore store;
    engine::RecordingAudioDevice& audio = engine::RecordingAudioDevice::Install();
    engine::Harness h;
    engine::Camera* camera = nullptr;
    GameController* controller = nullptr;
};

}  // namespace game::test
