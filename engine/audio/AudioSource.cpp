/*
 * Turns a component's play, pause and stop calls into voices on the current audio device, keeping
 * only their handles: one for the source's own clip and a list for one-shots. Volume and mute live
 * here and are pushed to those voices on each change. The device is looked up anew in each call,
 * so a reference to a replaced one is never held. Disabling, destroying and destruction all end in
 * StopVoices, which clears the handles and can therefore run repeatedly.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource)

AudioSource::~AudioSource() {
    StopVoices();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again returns early, so it does not cut off a voice that is sounding.
    if (clip == clip_) return;
    AudioDevice::Current().Stop(voice_);
    voice_ = kNoVoice;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    AudioDevice& device = AudioDevice::Current();
    device.SetVolume(voice_, volume_);
    // Each one-shot keeps its own scale, so its volume is recomputed from the source's: volume 0.5
    // with scale 0.5 gives 0.25.
    for (const OneShot& shot : oneShots_) device.SetVolume(shot.voice, volume_ * shot.scale);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    AudioDevice& device = AudioDevice::Current();
    device.SetMuted(voice_, mute_);
    for (const OneShot& shot : oneShots_) device.SetMuted(shot.voice, mute_);
}

void AudioSource::Play() {
    if (!clip_ || !CanSound("Play")) return;
    LogSound(loop_ ? "Music " : "Play ", *clip_);
    AudioDevice& device = AudioDevice::Current();
    // Must come before the handle is overwritten, or a looping voice would run on with nothing
    // left to stop it.
    device.Stop(voice_);
    voice_ = device.Play(clip_, {volume_, loop_, mute_});
}

void AudioSource::Stop() {
    if (clip_ && AudioDevice::Current().IsPlaying(voice_)) LogSound("Stop ", *clip_);
    StopVoices();
}

void AudioSource::Pause() {
    AudioDevice& device = AudioDevice::Current();
    if (clip_ && device.IsPlaying(voice_)) LogSound("Pause ", *clip_);
    device.Pause(voice_);
    for (const OneShot& shot : oneShots_) device.Pause(shot.voice);
}

void AudioSource::UnPause() {
    AudioDevice& device = AudioDevice::Current();
    if (clip_ && device.IsPaused(voice_)) LogSound("Resume ", *clip_);
    device.Resume(voice_);
    for (const OneShot& shot : oneShots_) device.Resume(shot.voice);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !CanSound("PlayOneShot")) return;
    ForgetFinishedOneShots();
    LogSound("Sound ", *clip);
    // Only negative scales are cut; one above 1 can still lift a quiet source, as volume 0.5 with
    // scale 1.5 plays at 0.75.
    float scale = std::max(0.f, volumeScale);
    VoiceId voice = AudioDevice::Current().Play(clip, {volume_ * scale, false, mute_});
    if (voice != kNoVoice) oneShots_.push_back({voice, scale});
}

bool AudioSource::isPlaying() const {
    const AudioDevice& device = AudioDevice::Current();
    return device.IsPlaying(voice_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return device.IsPlaying(shot.voice); });
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    StopVoices();
}

void AudioSource::OnDestroy() {
    StopVoices();
}

bool AudioSource::CanSound(const char* operation) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource on \"") + (gameObject() ? name() : std::string()) +
                 "\": " + operation + " ignored, the source is disabled or its object inactive");
    return false;
}

// A headless run cannot be heard: at debug level the log says what would be.
void AudioSource::LogSound(const char* what, const AudioClip& clip) const {
    if (!Log::Enabled(LogLevel::Debug)) return;
    Log::Debug(what + clip.name() + " (" + name() + ")" + (mute_ ? " muted" : ""));
}

void AudioSource::StopVoices() {
    AudioDevice& device = AudioDevice::Current();
    device.Stop(voice_);
    for (const OneShot& shot : oneShots_) device.Stop(shot.voice);
    voice_ = kNoVoice;
    oneShots_.clear();
}

void AudioSource::ForgetFinishedOneShots() {
    const AudioDevice& device = AudioDevice::Current();
    // A paused one-shot also reads as not playing, so both checks are needed for UnPause to still
    // find it.
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        return !device.IsPlaying(shot.voice) && !device.IsPaused(shot.voice);
    });
}

}  // namespace engine
