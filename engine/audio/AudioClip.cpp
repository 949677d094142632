#include "engine/audio/AudioClip.h"

#include <cassert>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ClipCache {
    std::string root = RAGFLING_DEFAULT_ASSETS;
    std::unordered_map<std::string, AudioClipPtr> clips;
};

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

// Resource paths come from data files, so they must stay inside the assets folder.
bool IsSafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, PcmData pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {
    assert(pcm_.channels == 1 || pcm_.channels == 2);
    assert(pcm_.frequency > 0);
    length_ = static_cast<float>(static_cast<double>(pcm_.frameCount()) / pcm_.frequency);
}

AudioClipPtr AudioClip::Load(const std::string& resourcePath) {
    ClipCache& cache = Cache();
    if (auto found = cache.clips.find(resourcePath); found != cache.clips.end()) return found->second;
    AudioClipPtr clip;
    if (IsSafeResourcePath(resourcePath)) {
        clip = LoadFile(cache.root + "/" + resourcePath + ".wav", resourcePath);
    } else {
        Log::Error("Audio clip \"" + resourcePath +
                   "\": expected a resource path relative to the assets folder (no leading '/', no '..')");
    }
    cache.clips.emplace(resourcePath, clip);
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

void AudioClip::SetAssetsRoot(std::string root) {
    ClipCache& cache = Cache();
    cache.root = std::move(root);
    cache.clips.clear();
}

const std::string& AudioClip::AssetsRoot() {
    return Cache().root;
}

}  // namespace engine
