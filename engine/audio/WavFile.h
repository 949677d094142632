#pragma once
// Reading and writing RIFF/WAVE files holding 16-bit PCM, mono or stereo, at any sample rate.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct PcmData {
    int frequency = 44100;         // frames per second
    int channels = 1;              // 1 or 2
    std::vector<int16_t> samples;  // interleaved, frames * channels values

    int frameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// Where the samples of a file are, as its header tells.
struct WavLayout {
    int frequency = 0;
    int channels = 0;
    uint64_t dataOffset = 0;  // from the start of the file
    uint64_t dataBytes = 0;   // whole frames only

    int frameCount() const { return static_cast<int>(dataBytes / (2 * static_cast<uint64_t>(channels))); }
};

class WavFile {
  public:
    // Reads up to `out.size()` bytes at `at` of a file image and says how many it read.
    using ByteReader = std::function<size_t(uint64_t at, std::span<uint8_t> out)>;

    // Parses a whole file image. On failure returns nothing and sets `error` to what was expected and
    // what was found instead.
    static std::optional<PcmData> Parse(std::span<const uint8_t> bytes, std::string& error);
    // Walks the chunk headers of a file image of `size` bytes up to its samples, without reading them.
    static std::optional<WavLayout> ReadLayout(uint64_t size, const ByteReader& read, std::string& error);
    // The samples `layout` points at.
    static std::optional<PcmData> ReadSamples(const WavLayout& layout, const ByteReader& read,
                                              std::string& error);
    static std::vector<uint8_t> Encode(const PcmData& pcm);
    static bool Write(const std::string& path, const PcmData& pcm);
};

}  // namespace engine
