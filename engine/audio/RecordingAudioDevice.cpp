/*
 * Simulates playback without sound by comparing each voice's running time on a clock with its
 * clip's length. Play adds a voice and an event; Stop, Pause and Resume look the voice up through
 * Live, change it and append their own event. No callback marks the end of a sound: it is worked
 * out at every query, and ended voices stay in the list until the next Play sweeps them out. The
 * event list grows until it is cleared.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

// An empty clock function is replaced by game time, so Now can call the clock without checking it.
RecordingAudioDevice::RecordingAudioDevice(ClockFunction clock)
    : clock_(clock ? std::move(clock) : ClockFunction(&Time::timeAsDouble)) {
    // Room up front, so a sound played in a steady frame of a headless run grows neither list.
    events_.reserve(kEventsReserved);
    voices_.reserve(kVoicesReserved);
}

VoiceId RecordingAudioDevice::Play(const AudioClipPtr& clip, const PlayOptions& options) {
    if (!clip) return kNoVoice;
    ForgetFinished();
    Voice voice;
    voice.state.voice = NextVoiceId();
    voice.state.clip = clip->name();
    voice.state.volume = std::clamp(options.volume, 0.f, 1.f);
    voice.state.loop = options.loop;
    voice.state.muted = options.muted;
    voice.length = clip->length();
    voice.started = Now();
    Record(AudioEvent::Kind::Play, voice.state);
    VoiceId id = voice.state.voice;
    voices_.push_back(std::move(voice));  // ids only grow, so the list stays oldest first
    return id;
}

void RecordingAudioDevice::Stop(VoiceId id) {
    Voice* voice = Live(id);
    if (!voice) return;
    // Recorded before the erase, because the pointer refers to an element of the list being erased
    // from.
    Record(AudioEvent::Kind::Stop, voice->state);
    std::erase_if(voices_, [id](const Voice& v) { return v.state.voice == id; });
}

void RecordingAudioDevice::SetVolume(VoiceId id, float volume) {
    // Leaves no event of its own; the new volume shows up in the voice's later events, which copy
    // its state.
    if (Voice* voice = Live(id)) voice->state.volume = std::clamp(volume, 0.f, 1.f);
}

void RecordingAudioDevice::SetMuted(VoiceId id, bool muted) {
    if (Voice* voice = Live(id)) voice->state.muted = muted;
}

void RecordingAudioDevice::Pause(VoiceId id) {
    Voice* voice = Live(id);
    if (!voice || voice->state.paused) return;
    voice->state.paused = true;
    voice->pausedAt = Now();
    Record(AudioEvent::Kind::Pause, voice->state);
}

void RecordingAudioDevice::Resume(VoiceId id) {
    Voice* voice = Live(id);
    if (!voice || !voice->state.paused) return;
    voice->state.paused = false;
    // Started at 10, paused at 12 and resumed at 15, a voice gets a paused total of 3, so at 16 it
    // has run for 3 seconds.
    voice->pausedTotal += Now() - voice->pausedAt;
    Record(AudioEvent::Kind::Resume, voice->state);
}

bool RecordingAudioDevice::IsPlaying(VoiceId id) const {
    const Voice* voice = Live(id);
    return voice && !voice->state.paused;
}

bool RecordingAudioDevice::IsPaused(VoiceId id) const {
    const Voice* voice = Live(id);
    return voice && voice->state.paused;
}

void RecordingAudioDevice::StopAll() {
    // The handles are copied first because Stop erases from the list this loop would otherwise be
    // walking.
    std::vector<VoiceId> ids;
    for (const Voice& voice : voices_) ids.push_back(voice.state.voice);
    for (VoiceId id : ids) Stop(id);
}

std::vector<AudioEvent> RecordingAudioDevice::PlaysOf(std::string_view clip) const {
    std::vector<AudioEvent> plays;
    for (const AudioEvent& e : events_)
        if (e.kind == AudioEvent::Kind::Play && e.clip == clip) plays.push_back(e);
    return plays;
}

int RecordingAudioDevice::PlayCount(std::string_view clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.kind == AudioEvent::Kind::Play && e.clip == clip;
    }));
}

std::vector<VoiceState> RecordingAudioDevice::Voices() const {
    std::vector<VoiceState> states;
    for (const Voice& voice : voices_)
        if (!Finished(voice)) states.push_back(voice.state);
    return states;
}

// The result points into the voice list, so use it before the next Play or Stop, which can move or
// remove the voice.
const VoiceState* RecordingAudioDevice::Find(VoiceId id) const {
    const Voice* voice = Live(id);
    return voice ? &voice->state : nullptr;
}

RecordingAudioDevice& RecordingAudioDevice::Install(ClockFunction clock) {
    auto device = std::make_unique<RecordingAudioDevice>(std::move(clock));
    RecordingAudioDevice& installed = *device;
    SetCurrent(std::move(device));
    return installed;
}

double RecordingAudioDevice::Elapsed(const Voice& voice) const {
    // While paused, time is measured up to the moment of pausing, so a paused voice cannot finish
    // however long it waits.
    double until = voice.state.paused ? voice.pausedAt : Now();
    return until - voice.started - voice.pausedTotal;
}

bool RecordingAudioDevice::Finished(const Voice& voice) const {
    // A looping voice ends only by being stopped; an unlooped clip of length 0 is finished as soon
    // as it starts.
    return !voice.state.loop && Elapsed(voice) >= voice.length;
}

RecordingAudioDevice::Voice* RecordingAudioDevice::Live(VoiceId id) {
    // The const view selects the other overload; without it this function would call itself
    // forever.
    return const_cast<Voice*>(std::as_const(*this).Live(id));
}

const RecordingAudioDevice::Voice* RecordingAudioDevice::Live(VoiceId id) const {
    auto found =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.state.voice == id; });
    return found != voices_.end() && !Finished(*found) ? &*found : nullptr;
}

void RecordingAudioDevice::Record(AudioEvent::Kind kind, const VoiceState& state) {
    events_.push_back({kind, state.clip, state.volume, state.loop, state.muted, Now(), state.voice});
}

void RecordingAudioDevice::ForgetFinished() {
    std::erase_if(voices_, [&](const Voice& voice) { return Finished(voice); });
}

}  // namespace engine
