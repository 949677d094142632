/*
 * Plays clips on SDL2_mixer channels and maps voice handles to them. Play fetches the converted
 * chunk, picks an idle channel, sets its volume, starts it and records the new voice as the
 * channel's owner. The other per-voice calls look the handle up through Owned, which gives null
 * once the channel has gone to another sound. A voice that ends stays in voices_ until its channel
 * is used again. Open starts SDL audio before the mixer, and the destructor closes them in
 * reverse.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("Mix_OpenAudio: ") + Mix_GetError();
        // No device object exists yet whose destructor would undo the SDL start above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
    // The card may have opened with another format than the one requested, and clips must be
    // converted to the real one.
    Mix_QuerySpec(&frequency, &format, &channels);
    // The constructor is private, out of reach of make_unique.
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(frequency, format, channels));
}

MixerAudioDevice::MixerAudioDevice(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), outputChannels_(channels) {
    // Sized by what the mixer really allocated, so an index into owners_ is also a valid channel
    // number.
    owners_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), kNoVoice);
}

MixerAudioDevice::~MixerAudioDevice() {
    // Channels must fall silent before their chunks are freed. Mix_FreeChunk leaves the sample
    // bytes alone, as they belong to each entry's data and go with the map.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudioDevice::Play(const AudioClipPtr& clip, const PlayOptions& options) {
    if (!clip || clip->frameCount() == 0) return kNoVoice;
    Mix_Chunk* chunk = ChunkFor(clip);
    // Without a chunk no channel is looked for, so a clip that failed to convert cannot make the
    // channel count grow.
    int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return kNoVoice;
    Voice voice{channel, std::clamp(options.volume, 0.f, 1.f), options.muted, false};
    // The volume goes first so the sound never starts at the channel's previous level.
    ApplyVolume(voice);
    // The argument counts repeats: 0 plays once and -1 loops without end.
    if (Mix_PlayChannel(channel, chunk, options.loop ? -1 : 0) < 0) {
        Log::Warning("Audio: could not play \"" + clip->name() + "\": " + Mix_GetError());
        return kNoVoice;
    }
    // The channel was idle, so its former voice has ended. Dropping it keeps voices_ to at most
    // one entry per channel; on a channel not used before, the owner is kNoVoice and nothing is
    // erased.
    voices_.erase(owners_[static_cast<size_t>(channel)]);
    VoiceId id = NextVoiceId();
    owners_[static_cast<size_t>(channel)] = id;
    voices_.emplace(id, voice);
    return id;
}

void MixerAudioDevice::Stop(VoiceId id) {
    if (Voice* voice = Owned(id)) {
        Mix_HaltChannel(voice->channel);
        voice->paused = false;
    }
}

void MixerAudioDevice::SetVolume(VoiceId id, float volume) {
    if (Voice* voice = Owned(id)) {
        voice->volume = std::clamp(volume, 0.f, 1.f);
        ApplyVolume(*voice);
    }
}

void MixerAudioDevice::SetMuted(VoiceId id, bool muted) {
    if (Voice* voice = Owned(id)) {
        voice->muted = muted;
        ApplyVolume(*voice);
    }
}

void MixerAudioDevice::Pause(VoiceId id) {
    Voice* voice = Owned(id);
    if (!voice || voice->paused || !Mix_Playing(voice->channel)) return;
    Mix_Pause(voice->channel);
    voice->paused = true;
}

void MixerAudioDevice::Resume(VoiceId id) {
    Voice* voice = Owned(id);
    if (!voice || !voice->paused) return;
    Mix_Resume(voice->channel);
    voice->paused = false;
}

bool MixerAudioDevice::IsPlaying(VoiceId id) const {
    const Voice* voice = Owned(id);
    // Mix_Playing is nonzero for a paused channel too, so the flag is what separates playing from
    // paused.
    return voice && !voice->paused && Mix_Playing(voice->channel) != 0;
}

bool MixerAudioDevice::IsPaused(VoiceId id) const {
    const Voice* voice = Owned(id);
    return voice && voice->paused && Mix_Playing(voice->channel) != 0;
}

void MixerAudioDevice::StopAll() {
    Mix_HaltChannel(-1);
    for (auto& [id, voice] : voices_) voice.paused = false;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClipPtr& clip) {
    // The address works as a key because the entry holds the clip alive.
    if (auto found = chunks_.find(clip.get()); found != chunks_.end()) return found->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                          format_, static_cast<Uint8>(outputChannels_), frequency_) < 0) {
        Log::Warning("Audio: cannot convert \"" + clip->name() + "\" for the sound card: " + SDL_GetError());
        return nullptr;
    }
    if (clip->samples().empty()) return nullptr;  // its file could not be read: said in the log
    Chunk entry;
    entry.clip = clip;
    size_t bytes = clip->samples().size() * sizeof(int16_t);
    // SDL converts in place and may need more room than the source takes: 1000 bytes with a
    // len_mult of 2 get a buffer of 2000.
    entry.data.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(entry.data.data(), clip->samples().data(), bytes);
    cvt.len = static_cast<int>(bytes);
    cvt.buf = entry.data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warning("Audio: cannot convert \"" + clip->name() + "\" for the sound card: " + SDL_GetError());
        return nullptr;
    }
    // The converted sound can be shorter than its buffer, so the chunk gets the converted length
    // and not data.size().
    Uint32 converted = cvt.needed ? static_cast<Uint32>(cvt.len_cvt) : static_cast<Uint32>(bytes);
    entry.chunk = Mix_QuickLoad_RAW(entry.data.data(), converted);
    if (!entry.chunk) {
        Log::Warning("Audio: cannot load \"" + clip->name() + "\" into the mixer: " + Mix_GetError());
        return nullptr;
    }
    // Moving the entry hands over the vector's heap buffer unchanged, so the pointer inside the
    // chunk stays valid.
    return chunks_.emplace(clip.get(), std::move(entry)).first->second.chunk;
}

int MixerAudioDevice::FreeChannel() {
    // A paused channel counts as playing here, so its sound is not overwritten.
    for (size_t c = 0; c < owners_.size(); ++c)
        if (!Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
    int count = static_cast<int>(owners_.size());
    if (count >= kMaxChannels) {
        Log::Warning("Audio: all " + std::to_string(count) + " channels are busy; a sound was dropped");
        return -1;
    }
    // The count doubles from 16 to 32, 64, 128 and 256, after which sounds are dropped. The first
    // new channel has the old count as its index; if the mixer grants no more, the result is -1.
    int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
    owners_.resize(static_cast<size_t>(grown), kNoVoice);
    return grown > count ? count : -1;
}

MixerAudioDevice::Voice* MixerAudioDevice::Owned(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return nullptr;
    // voices_ and owners_ must name each other, which is why Play updates both together.
    return owners_[static_cast<size_t>(found->second.channel)] == id ? &found->second : nullptr;
}

const MixerAudioDevice::Voice* MixerAudioDevice::Owned(VoiceId id) const {
    auto found = voices_.find(id);
    if (found == voices_.end()) return nullptr;
    return owners_[static_cast<size_t>(found->second.channel)] == id ? &found->second : nullptr;
}

void MixerAudioDevice::ApplyVolume(const Voice& voice) const {
    // Muting leaves voice.volume alone, so unmuting brings the level back. With a MIX_MAX_VOLUME
    // of 128, volume 0.5 becomes 64.
    int level = voice.muted ? 0 : static_cast<int>(std::lround(voice.volume * MIX_MAX_VOLUME));
    Mix_Volume(voice.channel, level);
}

}  // namespace engine
