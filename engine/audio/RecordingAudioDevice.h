#pragma once
// The silent device: plays nothing, remembers every play, stop, pause and resume with the clip's name and
// the game time, and answers "is playing" from the clip's length and the time that has passed.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

struct AudioEvent {
    enum class Kind { Play, Stop, Pause, Resume };
    Kind kind = Kind::Play;
    std::string clip;  // the clip's name (its resource path)
    float volume = 1;  // at the moment of the event
    bool loop = false;
    bool muted = false;
    double time = 0;  // clock time of the event
    VoiceId voice = kNoVoice;
};

// What one voice is doing right now.
struct VoiceState {
    VoiceId voice = kNoVoice;
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool muted = false;
    bool paused = false;
};

class RecordingAudioDevice : public AudioDevice {
  public:
    using ClockFunction = std::function<double()>;
    // The clock is game time unless a test supplies its own.
    explicit RecordingAudioDevice(ClockFunction clock = {});

    VoiceId Play(const AudioClipPtr& clip, const PlayOptions& options) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMuted(VoiceId voice, bool muted) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    void StopAll() override;

    const std::vector<AudioEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // Plays of the named clip, in order.
    std::vector<AudioEvent> PlaysOf(std::string_view clip) const;
    int PlayCount(std::string_view clip) const;
    // Every voice that is sounding or paused now, oldest first.
    std::vector<VoiceState> Voices() const;
    // A voice that is sounding or paused, or null.
    const VoiceState* Find(VoiceId voice) const;

    // Makes a new recording device current and returns it.
    static RecordingAudioDevice& Install(ClockFunction clock = {});

  private:
    struct Voice {
        VoiceState state;
        float length = 0;
        double started = 0;
        double pausedAt = 0;
        double pausedTotal = 0;
    };

    double Now() const { return clock_(); }
    double Elapsed(const Voice& voice) const;
    bool Finished(const Voice& voice) const;
    Voice* Live(VoiceId voice);
    const Voice* Live(VoiceId voice) const;
    void Record(AudioEvent::Kind kind, const VoiceState& state);
    void ForgetFinished();

    static constexpr size_t kEventsReserved = 1024;
    static constexpr size_t kVoicesReserved = 32;

    ClockFunction clock_;
    std::vector<AudioEvent> events_;
    std::vector<Voice> voices_;  // oldest first
};

}  // namespace engine
