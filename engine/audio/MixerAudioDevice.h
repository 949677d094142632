#pragma once
// The sound card through SDL2_mixer. Each voice takes a mixer channel of its own; the channel count grows
// when every channel is busy. Clips are converted to the card's format once, on their first play.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioDevice : public AudioDevice {
  public:
    // Null, with `error` saying why, when SDL audio or the mixer cannot start.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    VoiceId Play(const AudioClipPtr& clip, const PlayOptions& options) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMuted(VoiceId voice, bool muted) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    void StopAll() override;

    int channelCount() const { return static_cast<int>(owners_.size()); }

  private:
    struct Chunk {
        Mix_Chunk* chunk = nullptr;
        std::vector<uint8_t> data;  // the chunk points into this
        AudioClipPtr clip;          // keeps the key's address from being reused
    };
    struct Voice {
        int channel = -1;
        float volume = 1;
        bool muted = false;
        bool paused = false;
    };

    MixerAudioDevice(int frequency, uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    int FreeChannel();
    // The voice if it still owns its channel.
    Voice* Owned(VoiceId voice);
    const Voice* Owned(VoiceId voice) const;
    void ApplyVolume(const Voice& voice) const;

    int frequency_;
    uint16_t format_;
    int outputChannels_;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> owners_;  // per mixer channel, the voice last started on it
};

}  // namespace engine
