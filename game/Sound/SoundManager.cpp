/*
 * Owns music and shared effects behind two switches that are cached here and stored in
 * SectionSettings. Effects go through PlayAudioClip to a one-shot player. Music changes go through
 * StartFade, which runs one coroutine that lowers the volume, calls back at silence to switch or
 * stop the track, and raises it again. Awake must have run before `instance` is usable; until then
 * SoundIsOn reads the stored setting.
 */
#include "game/Sound/SoundManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/Utils/SectionSettings.h"

namespace game {

void SoundManager::Awake() {
    // A second manager, such as one from a reloaded scene, removes itself before touching
    // `instance`, so the first keeps its music and state.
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

bool SoundManager::SoundIsOn() {
    return instance ? instance->soundEnable : SectionSettings::SoundEnable();
}

void SoundManager::SetSoundEnable(bool value) {
    soundEnable = value;
    SectionSettings::SetSoundEnable(value);
    if (value) return;
    // Whatever effect still sounds stops with the switch.
    if (audioSource) audioSource->Stop();
    if (nextPageLevelAudioSource) nextPageLevelAudioSource->Stop();
}

void SoundManager::SetMusicEnable(bool value) {
    musicEnable = value;
    // Only records the choice; playing music changes when UpdateMusicBG is called.
    SectionSettings::SetMusicEnable(value);
}

void SoundManager::PlayAudioClip(const engine::AudioClipPtr& clip) {
    if (!soundEnable || !clip || !audioSource) return;
    audioSource->PlayOneShot(clip, volSound);
}

void SoundManager::PlayRandomAudioClip(const ClipList& list) {
    if (!soundEnable || list.empty()) return;
    PlayAudioClip(RandomClip(list));
}

void SoundManager::BodyHit() {
    PlayRandomAudioClip(listMusicBodyHit);
}

void SoundManager::Dau() {
    PlayRandomAudioClip(listMusicDau);
}

void SoundManager::PlayWin() {
    PlayRandomAudioClip(listDialogWin);
}

void SoundManager::PlayLoseSpecial() {
    PlayRandomAudioClip(listDialogLoseGameSpecial);
}

void SoundManager::PlayNextPageLevel() {
    if (!soundEnable || !nextPageLevelAudioSource || nextPageLevelAudioSource->isPlaying()) return;
    nextPageLevelAudioSource->Play();
}

void SoundManager::StopCurrentSound() {
    // With sound off there is nothing to cut, as SetSoundEnable(false) has already stopped this
    // player.
    if (soundEnable && audioSource) audioSource->Stop();
}

engine::AudioClipPtr SoundManager::RandomClip(const ClipList& list) {
    // The list must not be empty, since no index would be valid; both kinds of caller check this
    // first.
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void SoundManager::PlayBackgroundSound(const ClipList& list) {
    if (!musicEnable || list.empty() || !backgroundSound) return;
    // No clip means there is nothing to fade out. StopMusicSound clears the clip at silence, so a
    // later request takes this path as well.
    if (!backgroundSound->clip()) {
        backgroundSound->SetClip(RandomClip(list));
        backgroundSound->Play();
        return;
    }
    // The list is captured by value because the callback runs about a second later, when the
    // caller's reference may no longer be valid.
    StartFade([this, list] {
        if (!backgroundSound) return;
        backgroundSound->SetClip(RandomClip(list));
        backgroundSound->Play();
    });
}

void SoundManager::StopMusicSound() {
    if (!backgroundSound) return;
    StartFade([this] {
        if (!backgroundSound) return;
        backgroundSound->Stop();
        backgroundSound->SetClip(nullptr);
    });
}

void SoundManager::UpdateMusicBG() {
    if (musicEnable)
        PlayBackgroundSound(listMusicMainMenu);
    else
        StopMusicSound();
}

void SoundManager::StartFade(std::function<void()> atSilence) {
    // A fade cut before its silent point never runs its callback: music requested 0.5 s after
    // StopMusicSound replaces the stop, and the old track fades into the new one.
    if (coFadeBackgroundSound) StopSequence(coFadeBackgroundSound);
    coFadeBackgroundSound = StartSequence(FadeBackgroundSound(2, std::move(atSilence)));
}

engine::Sequence SoundManager::FadeBackgroundSound(float duration, std::function<void()> atSilence) {
    const float half = duration / 2;
    for (float t = 0; t < half;) {
        t += engine::Time::deltaTime();
        // With duration 2, half is 1, so at t = 0.25 the volume is 0.75 of volSound. The clamp
        // keeps a long last frame from taking it below zero.
        if (backgroundSound) backgroundSound->SetVolume(volSound * (1 - std::clamp(t / half, 0.f, 1.f)));
        co_await engine::NextFrame{};
    }
    if (backgroundSound) backgroundSound->SetVolume(0);
    // Runs at volume 0, so the track change is not heard as a jump.
    if (atSilence) atSilence();
    for (float t = 0; t < half;) {
        t += engine::Time::deltaTime();
        if (backgroundSound) backgroundSound->SetVolume(volSound * std::clamp(t / half, 0.f, 1.f));
        co_await engine::NextFrame{};
    }
    if (backgroundSound) backgroundSound->SetVolume(1);
    // Forgets the finished sequence, so the next StartFade does not try to stop it.
    coFadeBackgroundSound = {};
}

void SoundManager::PauseMusicSound() {
    engine::AudioSource* source = backgroundSound.get();
    if (!source) return;
    auto volume = [source] { return source->volume(); };
    auto setVolume = [source](float v) { source->SetVolume(v); };
    engine::Tweens::To(volume, setVolume, 0.f, 2).From(1.f).SetTarget(source);
    // Counted from the call, not from the end of the first tween: the music plays on at volume 0
    // from 2 s to 4 s.
    engine::Tweens::DelayedCall(4, [source, volume, setVolume] {
        engine::Tweens::To(volume, setVolume, 1.f, 1).From(0.f).SetTarget(source);
    }).SetTarget(source);
}

void SoundManager::SoundBackground() {
    if (backgroundSound) backgroundSound->SetVolume(volSound);
}

void SoundManager::UpdateVolume() {
    volSound = 1;
    SoundBackground();
}

ENGINE_REGISTER_COMPONENT(SoundManager)

}  // namespace game
