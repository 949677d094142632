#pragma once
// Two body parts in a level of their own, built in code: a torso without a joint and an arm hinged to
// it, each with its sprite, the arm with blood and a bone picture; weightless, so nothing moves unless a
// test pushes it. Around them the shaker, the sound manager (one body-hit and one pain clip, on a
// recording device) and the camera.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Screen.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "game/Camera/ShakeSceneObject.h"
#include "game/Level/LevelContent.h"
#include "game/Player/StickManPart.h"

namespace game::test {

class PartTest : public testing::Test {
  protected:
    static constexpr const char* kHitClip = "Sounds/hit";
    static constexpr const char* kPainClip = "Sounds/pain";

    PartTest();
    ~PartTest() override;

    // A static box of the given tag around `at` (a trigger area on layer 2 when `trigger`).
    engine::SceneObject* Hazard(const std::string& tag, engine::Vec2 at, engine::Vec2 size, bool trigger);
    // A weightless body part at `at`; hinged to `to` when given.
    StickManPart* Part(const std::string& name, engine::Vec2 at, StickManPart* to);
    // Runs frames until the arm's joint is breakable (or half a second passed); its break force.
    float ArmBreakForceAfterContact();

    engine::PreferenceStore store;
    engine::RecordingAudioDevice& audio = engine::RecordingAudioDevice::Install();
    engine::Harness h{1.f / 60.f};
    ShakeSceneObject* shaker = nullptr;
    LevelContent* level = nullptr;
    StickManPart* torso = nullptr;
    StickManPart* arm = nullptr;
};

}  // namespace game::test
