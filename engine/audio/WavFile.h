#pragma once
// Reading and writing RIFF/WAVE files holding 16-bit PCM, mono or stereo, at any sample rate.
#include <cstdint>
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

class WavFile {
  public:
    // Parses a whole file image. On failure returns nothing and sets `error` to what was expected and
    // what was found instead.
    static std::optional<PcmData> Parse(std::span<const uint8_t> bytes, std::string& error);
    static std::vector<uint8_t> Encode(const PcmData& pcm);
    static bool Write(const std::string& path, const PcmData& pcm);
};

}  // namespace engine
