#include "engine/audio/AudioClip.h"

#include <cassert>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct ClipCache {
    std::unordered_map<std::string, AudioClipPtr> clips;
};

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, PcmData pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {
    assert(pcm_.channels == 1 || pcm_.channels == 2);
    assert(pcm_.frequency > 0);
    length_ = static_cast<float>(static_cast<double>(pcm_.frameCount()) / pcm_.frequency);
}

AudioClipPtr AudioClip::Load(const std::string& resourcePath) {
    ClipCache& cache = Cache();
    // Keyed by file, so a different assets folder (tests) never serves a clip of another.
    bool safe = Resources::IsSafePath(resourcePath);
    std::string file = safe ? Resources::AssetsRoot() + "/" + resourcePath + ".wav" : resourcePath;
    if (auto found = cache.clips.find(file); found != cache.clips.end()) return found->second;
    AudioClipPtr clip;
    if (safe) {
        clip = LoadFile(file, resourcePath);
    } else {
        Log::Error("Audio clip \"" + resourcePath +
                   "\": expected a resource path relative to the assets folder (no leading '/', no '..')");
    }
    cache.clips.emplace(file, clip);
    return clip;
}

AudioClipPtr AudioClip::LoadFile(const std::string& path, const std::string& name) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Audio clip \"" + name + "\": expected a WAV file at " + path + ", found none");
        return nullptr;
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string error;
    std::optional<PcmData> pcm = WavFile::Parse(bytes, error);
    if (!pcm) {
        Log::Error("Audio clip \"" + name + "\" (" + path + "): expected " + error);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(name, std::move(*pcm));
}

void AudioClip::ClearCache() {
    Cache().clips.clear();
}

}  // namespace engine
