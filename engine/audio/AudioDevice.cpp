/*
 * Owns the one current device, creating a silent one on demand so that callers need no null check,
 * and hands out voice handles.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

}  // namespace

AudioDevice& AudioDevice::Current() {
    std::unique_ptr<AudioDevice>& device = Installed();
    if (!device) device = std::make_unique<RecordingAudioDevice>();
    return *device;
}

void AudioDevice::SetCurrent(std::unique_ptr<AudioDevice> device) {
    // The old device is destroyed here, so references from an earlier Current() must not be kept
    // across this call.
    Installed() = std::move(device);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioBackend backend) {
    if (backend == AudioBackend::Mixer) {
        std::string error;
        if (std::unique_ptr<AudioDevice> mixer = MixerAudioDevice::Open(error)) return mixer;
        Log::Warning("Audio: no audio device (" + error + "); sounds are recorded silently");
    }
    return std::make_unique<RecordingAudioDevice>();
}

VoiceId AudioDevice::NextVoiceId() {
    // The increment comes first, so the first handle is 1 and kNoVoice is not handed out.
    static VoiceId next = kNoVoice;
    return ++next;
}

}  // namespace engine
