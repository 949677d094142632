#pragma once
// A sound manager built as the game scene builds it (an effect player, a looping music player and a
// page-flip player, fields set before it wakes), on the recording audio device, with settings in a memory
// store that a test presets before Boot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/Harness.h"
#include "game/Sound/SoundManager.h"

namespace game::test {

class SoundTest : public testing::Test {
  protected:
    SoundTest() { engine::PreferenceStore::SetCurrent(&store); }
    ~SoundTest() override {
        engine::PreferenceStore::SetCurrent(nullptr);
        engine::AudioDevice::SetCurrent(nullptr);
    }

    static engine::AudioClipPtr Clip(const std::string& name, float seconds) {
        return std::make_shared<const engine::AudioClip>(
            name, engine::PcmData{1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000))});
    }

    engine::AudioSource* Source(engine::SceneObject* parent, const std::string& name) {
        auto* source = h.Create(name, parent->transform())->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        return source;
    }

    // Creates the manager and runs its first frame.
    void Boot() {
        engine::SceneObject* object = h.scene().CreateObject("SoundManager", nullptr, true);
        manager = object->AddComponent<SoundManager>();
        manager->audioSource = Source(object, "Effects");
        manager->backgroundSound = music = Source(object, "Music");
        music->SetLoop(true);
        manager->nextPageLevelAudioSource = page = Source(object, "PageFlip");
        page->SetClip(Clip("pageflip", 0.3f));
        manager->listMusicMainMenu = {Clip("home", 30)};
        manager->listMusicGameplay = {Clip("game", 30)};
        manager->listMusicBodyHit = {Clip("hit", 0.3f)};
        manager->listMusicDau = {Clip("pain", 0.3f)};
        manager->listDialogWin = {Clip("win", 1)};
        manager->listDialogLoseGameSpecial = {Clip("lose", 1)};
        h.scene().Awaken(object);
        h.Step();
        ASSERT_EQ(SoundManager::instance.get(), manager);
    }

    // Names of the clips of the sounding voices, oldest first.
    std::vector<std::string> Sounding() const {
        std::vector<std::string> out;
        for (const engine::VoiceState& v : device.Voices())
            if (!v.paused) out.push_back(v.clip);
        return out;
    }

    engine::PreferenceStore store;
    engine::Harness h{0.05f};
    engine::RecordingAudioDevice& device = engine::RecordingAudioDevice::Install();
    SoundManager* manager = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* page = nullptr;
};

}  // namespace game::test
