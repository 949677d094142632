#pragma once
// Small fixture templates for the trap tests: a headless scene without gravity in a throw-away assets
// folder, ragdoll parts as light boxes tagged "Player", a skeleton with a short shot, and a silent audio
// device that remembers what was played.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/TempAssets.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"

namespace game::test {

// "shot" lasts 0.5 s; "idle" and "run" loop over 1 s.
inline const char* kTrapSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "tip", "parent": "root", "position": [1, 0]}],
  "slots": [{"name": "body", "bone": "root", "attachment": "box"}],
  "skins": {"default": {"attachments": {"body": {"box": {"shape": "Box", "size": [1, 1]}}}}},
  "animations": {
    "shot": {"duration": 0.5, "bones": {"tip": {"translate": [{"time": 0, "value": [0, 0]},
                                                              {"time": 0.5, "value": [3, 0]}]}}},
    "idle": {"duration": 1, "bones": {"tip": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]}}},
    "run": {"duration": 1, "bones": {"tip": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 30}]}}}
  }
})";

class TrapTest : public testing::Test {
  protected:
    explicit TrapTest(float frameTime = 0.02f) : h(frameTime) {
        engine::Physics2D::SetGravity({0, 0});
        engine::AudioDevice::SetCurrent(nullptr);
        assets.Write("Skeletons/Test.json", kTrapSkeleton);
        std::filesystem::create_directories(assets.root() / "Sounds");
        engine::PcmData pcm;
        pcm.samples.assign(4410, 0);
        engine::WavFile::Write((assets.root() / "Sounds/bang.wav").string(), pcm);
    }

    // Writes the template at `path` and makes one instance of it.
    engine::SceneObject* Spawn(const std::string& path, const std::string& json) {
        assets.Write(path + ".json", json);
        engine::SceneObject* root = engine::Templates::Instantiate(path);
        EXPECT_NE(root, nullptr) << path;
        return root;
    }
    engine::SceneObject* Find(const std::string& path) { return h.scene().Find(path); }
    template <class T>
    T* Get(const std::string& path) {
        engine::SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Game code moving an object: its body follows at the next physics step.
    void Place(const std::string& path, engine::Vec2 at) { Find(path)->transform()->SetPosition({at, 0}); }
    engine::Vec2 At(const std::string& path) { return Find(path)->transform()->position().xy(); }

    // A ragdoll part (or any small body): a dynamic box without gravity.
    static std::string Part(const std::string& name, engine::Vec2 at, const std::string& tag = "Player") {
        return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "transform": {"position": [)" +
               std::to_string(at.x) + ", " + std::to_string(at.y) + R"(]},
                  "components": [{"type": "RigidBody2D", "gravityScale": 0},
                                 {"type": "BoxCollider2D", "size": [0.4, 0.4]}]})";
    }

    engine::RecordingAudioDevice& Audio() {
        return dynamic_cast<engine::RecordingAudioDevice&>(engine::AudioDevice::Current());
    }

    engine::test::TempAssets assets;
    engine::Harness h;
};

}  // namespace game::test
