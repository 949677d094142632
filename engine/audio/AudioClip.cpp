/*
 * Builds clips from WAV files in two steps: the header when a clip is made, the samples on the
 * first samples() call. Load turns a resource path into a file path and looks in one process-wide
 * cache, going to LoadFile only for a file not yet there. Neither the cache nor the late read
 * takes a lock, so both count on one thread at a time.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <unordered_map>
#include <utility>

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

// Reads a file at any offset, for the header walk and the samples.
WavFile::ByteReader FileReader(std::ifstream& file) {
    return [&file](uint64_t at, std::span<uint8_t> out) -> size_t {
        // A read that ran past the end leaves the stream failed, and seekg does nothing on a
        // failed stream.
        file.clear();
        file.seekg(static_cast<std::streamoff>(at));
        file.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        return static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0));
    };
}

}  // namespace

// pcm_ is declared last, so the format is copied out of pcm before the move. path_ stays empty,
// which tells samples() that the data is already in memory.
AudioClip::AudioClip(std::string name, PcmData pcm)
    : name_(std::move(name)), frequency_(pcm.frequency), channels_(pcm.channels), pcm_(std::move(pcm)) {
    assert(channels_ == 1 || channels_ == 2);
    assert(frequency_ > 0);
    frames_ = pcm_.frameCount();
    // The double keeps the fraction: 22050 frames at 44100 Hz give 0.5, where integer division
    // would give 0.
    length_ = static_cast<float>(static_cast<double>(frames_) / frequency_);
}

AudioClip::AudioClip(std::string name, std::string path, const WavLayout& layout)
    : name_(std::move(name)),
      path_(std::move(path)),
      layout_(layout),
      frequency_(layout.frequency),
      channels_(layout.channels),
      frames_(layout.frameCount()) {
    assert(channels_ == 1 || channels_ == 2);
    assert(frequency_ > 0);
    length_ = static_cast<float>(static_cast<double>(frames_) / frequency_);
}

const std::vector<int16_t>& AudioClip::samples() const {
    if (path_.empty()) return pcm_.samples;
    // Emptying path_ before the attempt makes it the only one: after a failure later calls return
    // the empty samples without another log line.
    const std::string path = std::exchange(path_, {});
    std::ifstream file(path, std::ios::binary);
    std::string error = "a readable file";
    std::optional<PcmData> pcm;
    if (file) pcm = WavFile::ReadSamples(layout_, FileReader(file), error);
    if (pcm)
        pcm_ = std::move(*pcm);
    else
        Log::Error("Audio clip \"" + name_ + "\" (" + path + "): expected " + error);
    return pcm_.samples;
}

AudioClipPtr AudioClip::Load(const std::string& resourcePath) {
    ClipCache& cache = Cache();
    // Keyed by file, so a different assets folder (tests) never serves a clip of another.
    bool safe = Resources::IsSafePath(resourcePath);
    // "Sounds/hit" under a root "assets" becomes "assets/Sounds/hit.wav". A refused path serves as
    // its own key.
    std::string file = safe ? Resources::AssetsRoot() + "/" + resourcePath + ".wav" : resourcePath;
    if (auto found = cache.clips.find(file); found != cache.clips.end()) return found->second;
    AudioClipPtr clip;
    if (safe) {
        clip = LoadFile(file, resourcePath);
    } else {
        Log::Error("Audio clip \"" + resourcePath +
                   "\": expected a resource path relative to the assets folder (no leading '/', no '..')");
    }
    // Null is stored too, so a failed path is not tried again until ClearCache.
    cache.clips.emplace(file, clip);
    return clip;
}

AudioClipPtr AudioClip::LoadFile(const std::string& path, const std::string& name) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        Log::Error("Audio clip \"" + name + "\": expected a WAV file at " + path + ", found none");
        return nullptr;
    }
    // The stream was opened at its end, so tellg is the file size; its failure value of -1 becomes
    // 0, not a huge unsigned number.
    const auto size = static_cast<uint64_t>(std::max<std::streamoff>(file.tellg(), 0));
    std::string error;
    std::optional<WavLayout> layout = WavFile::ReadLayout(size, FileReader(file), error);
    if (!layout) {
        Log::Error("Audio clip \"" + name + "\" (" + path + "): expected " + error);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(name, path, *layout);
}

void AudioClip::ClearCache() {
    Cache().clips.clear();
}

}  // namespace engine
