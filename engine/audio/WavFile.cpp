#include "engine/audio/WavFile.h"

#include <cassert>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

bool TagIs(std::span<const uint8_t> b, size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

void WriteU16(uint8_t* at, uint16_t v) {
    at[0] = static_cast<uint8_t>(v & 0xFF);
    at[1] = static_cast<uint8_t>(v >> 8);
}

void WriteU32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

struct Format {
    uint16_t code = 0;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
};

bool ParseFormat(std::span<const uint8_t> chunk, Format& format, std::string& error) {
    if (chunk.size() < 16) {
        error = "a 'fmt ' chunk of at least 16 bytes, found " + std::to_string(chunk.size());
        return false;
    }
    format.code = ReadU16(chunk, 0);
    format.channels = ReadU16(chunk, 2);
    format.frequency = static_cast<int>(ReadU32(chunk, 4));
    format.bits = ReadU16(chunk, 14);
    // The extensible header carries the real format code in the first two bytes of its sub-format GUID.
    if (format.code == kFormatExtensible && chunk.size() >= 26) format.code = ReadU16(chunk, 24);
    if (format.code != kFormatPcm) {
        error = "PCM data (format 1), found format " + std::to_string(format.code);
        return false;
    }
    if (format.bits != 16) {
        error = "16-bit samples, found " + std::to_string(format.bits) + "-bit";
        return false;
    }
    if (format.channels != 1 && format.channels != 2) {
        error = "1 or 2 channels, found " + std::to_string(format.channels);
        return false;
    }
    if (format.frequency < 1000 || format.frequency > 384000) {
        error = "a sample rate between 1000 and 384000 Hz, found " + std::to_string(format.frequency);
        return false;
    }
    return true;
}

}  // namespace

std::optional<PcmData> WavFile::Parse(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        error = "a RIFF/WAVE header";
        return std::nullopt;
    }
    std::optional<Format> format;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        uint32_t size = ReadU32(bytes, at + 4);
        size_t body = at + 8;
        // Writers that stream often leave the data size unset; take what the file holds.
        size_t available = bytes.size() - body;
        size_t length = size > available ? available : size;
        std::span<const uint8_t> chunk = bytes.subspan(body, length);
        if (TagIs(bytes, at, "fmt ")) {
            Format parsed;
            if (!ParseFormat(chunk, parsed, error)) return std::nullopt;
            format = parsed;
        } else if (TagIs(bytes, at, "data")) {
            if (!format) {
                error = "a 'fmt ' chunk before the 'data' chunk";
                return std::nullopt;
            }
            PcmData pcm;
            pcm.frequency = format->frequency;
            pcm.channels = format->channels;
            size_t frameBytes = 2 * static_cast<size_t>(format->channels);
            size_t count = (length / frameBytes) * format->channels;
            pcm.samples.resize(count);
            for (size_t i = 0; i < count; ++i) pcm.samples[i] = static_cast<int16_t>(ReadU16(chunk, 2 * i));
            return pcm;
        }
        // Chunks are padded to an even size.
        at = body + length + (length & 1);
    }
    error = format ? "a 'data' chunk" : "a 'fmt ' chunk";
    return std::nullopt;
}

std::vector<uint8_t> WavFile::Encode(const PcmData& pcm) {
    assert(pcm.channels == 1 || pcm.channels == 2);
    constexpr size_t kHeader = 44;
    uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    std::vector<uint8_t> out(kHeader + dataBytes);
    uint8_t* h = out.data();
    std::memcpy(h, "RIFF", 4);
    WriteU32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    WriteU32(h + 16, 16);
    WriteU16(h + 20, kFormatPcm);
    WriteU16(h + 22, static_cast<uint16_t>(pcm.channels));
    WriteU32(h + 24, static_cast<uint32_t>(pcm.frequency));
    WriteU32(h + 28, static_cast<uint32_t>(pcm.frequency * pcm.channels * 2));
    WriteU16(h + 32, static_cast<uint16_t>(pcm.channels * 2));
    WriteU16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    WriteU32(h + 40, dataBytes);
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        WriteU16(h + kHeader + 2 * i, static_cast<uint16_t>(pcm.samples[i]));
    return out;
}

bool WavFile::Write(const std::string& path, const PcmData& pcm) {
    std::vector<uint8_t> bytes = Encode(pcm);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace engine
