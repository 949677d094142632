#pragma once
// A sound emitter on a scene object: one clip of its own (played, looped, paused, stopped) and any number
// of overlapping one-shots. Volume and mute apply at once to everything it is playing. Deactivating,
// disabling or destroying its object stops it. At debug level the log names every clip it starts or stops.
#include <vector>

#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioDevice.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class AudioSource : public Component {
  public:
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // A different clip stops the source's own clip (one-shots keep sounding).
    void SetClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from its beginning (restarting it if it was playing). Nothing happens without a clip;
    // while the source is inactive or disabled nothing happens but a warning.
    void Play();
    // Ends the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once on top of whatever sounds, at volume × volumeScale.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    // The clip or a one-shot is sounding (paused does not count).
    bool isPlaying() const;
    // Seconds; 0 without a clip.
    float clipLength() const { return clip_ ? clip_->length() : 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("clip", &AudioSource::clip_);
        f.Field("volume", &AudioSource::volume_);
        f.Field("mute", &AudioSource::mute_);
        f.Field("loop", &AudioSource::loop_);
        f.Field("playOnAwake", &AudioSource::playOnAwake_);
        f.Method("Play", &AudioSource::Play);
        f.Method("Stop", &AudioSource::Stop);
        f.Method("Pause", &AudioSource::Pause);
        f.Method("UnPause", &AudioSource::UnPause);
    }

  private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    bool CanSound(const char* operation) const;
    void StopVoices();
    void LogSound(const char* what, const AudioClip& clip) const;
    void ForgetFinishedOneShots();

    AudioClipPtr clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;

    VoiceId voice_ = kNoVoice;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
