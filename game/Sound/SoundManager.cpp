#include "game/Sound/SoundManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/Utils/SectionSettings.h"

namespace game {

void SoundManager::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->DontDestroyOnLoad();
    soundEnable = SectionSettings::SoundEnable();
    musicEnable = SectionSettings::MusicEnable();
}

void SoundManager::Start() {
    volSound = 1;
    if (backgroundSound) backgroundSound->SetVolume(1);
}

engine::AudioClipPtr SoundManager::RandomClip(const std::vector<engine::AudioClipPtr>& list) {
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void SoundManager::PlayBackgroundSound(const std::vector<engine::AudioClipPtr>& list) {
    if (!musicEnable || list.empty() || !backgroundSound) return;
    if (!backgroundSound->clip()) {
        backgroundSound->SetClip(RandomClip(list));
        backgroundSound->Play();
        return;
    }
    if (coFadeBackgroundSound) StopSequence(coFadeBackgroundSound);
    coFadeBackgroundSound = StartSequence(FadeBackgroundSound(2, [this, list] {
        if (!backgroundSound) return;
        backgroundSound->SetClip(RandomClip(list));
        backgroundSound->Play();
    }));
}

engine::Sequence SoundManager::FadeBackgroundSound(float duration, std::function<void()> atSilence) {
    const float half = duration / 2;
    for (float t = 0; t < half;) {
        t += engine::Time::deltaTime();
        if (backgroundSound) backgroundSound->SetVolume(volSound * (1 - std::clamp(t / half, 0.f, 1.f)));
        co_await engine::NextFrame{};
    }
    if (backgroundSound) backgroundSound->SetVolume(0);
    if (atSilence) atSilence();
    for (float t = 0; t < half;) {
        t += engine::Time::deltaTime();
        if (backgroundSound) backgroundSound->SetVolume(volSound * std::clamp(t / half, 0.f, 1.f));
        co_await engine::NextFrame{};
    }
    if (backgroundSound) backgroundSound->SetVolume(1);
    coFadeBackgroundSound = {};
}

void SoundManager::PauseMusicSound() {
    engine::AudioSource* source = backgroundSound.get();
    if (!source) return;
    auto volume = [source] { return source->volume(); };
    auto setVolume = [source](float v) { source->SetVolume(v); };
    engine::Tweens::To(volume, setVolume, 0.f, 2).From(1.f).SetTarget(source);
    engine::Tweens::DelayedCall(4, [source, volume, setVolume] {
        engine::Tweens::To(volume, setVolume, 1.f, 1).From(0.f).SetTarget(source);
    }).SetTarget(source);
}

void SoundManager::PlayAudioClip(const engine::AudioClipPtr& clip) {
    if (!soundEnable || !clip || !audioSource) return;
    audioSource->PlayOneShot(clip, volSound);
}

void SoundManager::PlayRandomAudioClip(const std::vector<engine::AudioClipPtr>& list) {
    if (!soundEnable || list.empty()) return;
    PlayAudioClip(RandomClip(list));
}

void SoundManager::BodyHit() {
    PlayRandomAudioClip(listMusicBodyHit);
}

void SoundManager::Dau() {
    PlayRandomAudioClip(listMusicDau);
}

ENGINE_REGISTER_COMPONENT(SoundManager)

}  // namespace game
