#pragma once
// Where sounds go. Every started sound is a voice with its own volume, mute and pause state; a voice
// handle stays valid (and reads as not playing) after its sound has ended or its device was replaced.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;
constexpr VoiceId kNoVoice = 0;

struct PlayOptions {
    float volume = 1;  // 0..1, clamped
    bool loop = false;
    bool muted = false;  // a muted voice keeps running silently
};

enum class AudioBackend {
    Mixer,      // the sound card through SDL2_mixer; falls back to Recording when there is none
    Recording,  // silent, remembers what was played (headless runs and tests)
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Starts `clip` from its beginning. Returns kNoVoice when nothing could start.
    virtual VoiceId Play(const AudioClipPtr& clip, const PlayOptions& options) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMuted(VoiceId voice, bool muted) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // True while the voice is sounding (muted counts, paused does not).
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // True while the voice is paused and would sound again on Resume.
    virtual bool IsPaused(VoiceId voice) const = 0;
    virtual void StopAll() = 0;

    // The device every source plays on. A recording device until the app installs another.
    static AudioDevice& Current();
    // Takes ownership; null puts a fresh recording device back. Voices of the old device end with it.
    static void SetCurrent(std::unique_ptr<AudioDevice> device);
    // Opens a device of the given kind. Without a usable sound card the mixer request gives a recording
    // device and says so in one log line.
    static std::unique_ptr<AudioDevice> Open(AudioBackend backend);

  protected:
    // Handles are unique across devices, so a handle of a replaced device never names a new voice.
    static VoiceId NextVoiceId();
};

}  // namespace engine
