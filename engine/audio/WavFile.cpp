/*
 * Turns RIFF/WAVE bytes into 16-bit samples and back. Decoding has two steps over one ByteReader:
 * ReadLayout walks the chunk headers to find format and sample range, then ReadSamples copies that
 * range. Parse runs both over an in-memory image, while a caller with its own reader can take the
 * layout first and fetch the samples later. Encode builds a whole file image with a fixed 44-byte
 * header, and Write puts that image on disk. On failure, `error` holds the expectation that was
 * not met, worded as a fragment for the caller to complete.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Little-endian whatever the host: bytes 44 AC give 0xAC44, or 44100. There is no bounds check, so
// callers make sure that `at + 1` is inside the span.
uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Each byte is widened to unsigned before shifting; as a plain int, a top byte of 0x80 or more
// would be shifted into the sign bit.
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

// Accepts only what PcmData can hold. The range checks also protect later steps: ReadLayout
// divides by a frame size derived from `channels`.
bool ParseFormat(std::span<const uint8_t> chunk, Format& format, std::string& error) {
    // The fixed fields read below end at byte 15; the extensible code at bytes 24 and 25 has its
    // own size test.
    if (chunk.size() < 16) {
        error = "a 'fmt ' chunk of at least 16 bytes, found " + std::to_string(chunk.size());
        return false;
    }
    format.code = ReadU16(chunk, 0);
    format.channels = ReadU16(chunk, 2);
    // A rate too large for int turns negative here and is then refused by the lower bound below.
    format.frequency = static_cast<int>(ReadU32(chunk, 4));
    format.bits = ReadU16(chunk, 14);
    // The extensible header carries the real format code in the first two bytes of its sub-format GUID.
    if (format.code == kFormatExtensible && chunk.size() >= 26) format.code = ReadU16(chunk, 24);
    // An extensible chunk too short to hold the sub-format keeps code 0xFFFE and is refused here
    // as format 65534.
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
    ByteReader read = [bytes](uint64_t at, std::span<uint8_t> out) {
        // Testing `at` first keeps the subtraction from wrapping. For a 100-byte image, 8 bytes
        // asked at 96 yield 4, and at 100 or beyond yield 0; callers take a short count as the end
        // of the data.
        size_t n = at >= bytes.size() ? 0 : std::min<size_t>(out.size(), bytes.size() - at);
        if (n > 0) std::memcpy(out.data(), bytes.data() + at, n);
        return n;
    };
    std::optional<WavLayout> layout = ReadLayout(bytes.size(), read, error);
    if (!layout) return std::nullopt;
    return ReadSamples(*layout, read, error);
}

std::optional<WavLayout> WavFile::ReadLayout(uint64_t size, const ByteReader& read, std::string& error) {
    uint8_t header[12];
    // The order matters: `header` is uninitialised until the read has returned all 12 bytes, so
    // the tags are compared last. The RIFF size in bytes 4 to 7 is not consulted.
    if (size < 12 || read(0, header) != 12 || !TagIs(header, 0, "RIFF") || !TagIs(header, 8, "WAVE")) {
        error = "a RIFF/WAVE header";
        return std::nullopt;
    }
    std::optional<Format> format;
    uint64_t at = 12;
    // Fewer than 8 bytes left cannot hold a chunk header, so such a tail ends the walk.
    while (at + 8 <= size) {
        uint8_t chunkHeader[8];
        if (read(at, chunkHeader) != 8) break;
        uint32_t declared = ReadU32(chunkHeader, 4);
        // The loop condition guarantees `body <= size`, so the subtraction below cannot wrap. With
        // size 1044 and body 44, a declared 0xFFFFFFFF becomes 1000.
        uint64_t body = at + 8;
        // Writers that stream often leave the data size unset; take what the file holds.
        uint64_t length = std::min<uint64_t>(declared, size - body);
        if (TagIs(chunkHeader, 0, "fmt ")) {
            // ParseFormat looks no further than byte 25, so a longer chunk can be cut to 64 bytes.
            // It gets the count really read, not the declared one, and so never sees unset bytes.
            uint8_t chunk[64];
            size_t got = read(body, std::span<uint8_t>(chunk, std::min<uint64_t>(length, sizeof chunk)));
            Format parsed;
            if (!ParseFormat(std::span<const uint8_t>(chunk, got), parsed, error)) return std::nullopt;
            format = parsed;
        } else if (TagIs(chunkHeader, 0, "data")) {
            // The walk ends at the first 'data' chunk, and the channel count is needed to size its
            // frames, so a format that comes later is of no use.
            if (!format) {
                error = "a 'fmt ' chunk before the 'data' chunk";
                return std::nullopt;
            }
            // Rounds down to whole frames: 1002 bytes of stereo, at 4 bytes a frame, become 1000.
            uint64_t frameBytes = 2 * static_cast<uint64_t>(format->channels);
            return WavLayout{format->frequency, format->channels, body, length / frameBytes * frameBytes};
        }
        // Chunks are padded to an even size.
        at = body + length + (length & 1);
    }
    error = format ? "a 'data' chunk" : "a 'fmt ' chunk";
    return std::nullopt;
}

std::optional<PcmData> WavFile::ReadSamples(const WavLayout& layout, const ByteReader& read,
                                            std::string& error) {
    PcmData pcm;
    pcm.frequency = layout.frequency;
    pcm.channels = layout.channels;
    // Two bytes a sample. ReadLayout gives a multiple of the frame size, so nothing is lost in the
    // division.
    pcm.samples.resize(layout.dataBytes / 2);
    // Read straight into the samples: they are little-endian in the file.
    std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(pcm.samples.data()), pcm.samples.size() * 2);
    // A partial read fails as a whole; the samples that did arrive are dropped with `pcm`.
    if (read(layout.dataOffset, bytes) != bytes.size()) {
        error = std::to_string(layout.dataBytes) + " bytes of samples, found fewer";
        return std::nullopt;
    }
    // On a big-endian host each sample is reassembled from its own two bytes; elsewhere the
    // condition is false and the data is already in order.
    if constexpr (std::endian::native == std::endian::big)
        for (int16_t& v : pcm.samples)
            v = static_cast<int16_t>(
                ReadU16(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(&v), 2), 0));
    return pcm;
}

std::vector<uint8_t> WavFile::Encode(const PcmData& pcm) {
    assert(pcm.channels == 1 || pcm.channels == 2);
    constexpr size_t kHeader = 44;
    uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    std::vector<uint8_t> out(kHeader + dataBytes);
    uint8_t* h = out.data();
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, so 1000 data bytes give
    // 1036.
    WriteU32(h + 4, 36 + dataBytes);
    // The form type and the first chunk's tag are adjacent, so one copy fills bytes 8 to 15.
    std::memcpy(h + 8, "WAVEfmt ", 8);
    WriteU32(h + 16, 16);
    WriteU16(h + 20, kFormatPcm);
    WriteU16(h + 22, static_cast<uint16_t>(pcm.channels));
    WriteU32(h + 24, static_cast<uint32_t>(pcm.frequency));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    WriteU32(h + 28, static_cast<uint32_t>(pcm.frequency * pcm.channels * 2));
    WriteU16(h + 32, static_cast<uint16_t>(pcm.channels * 2));
    WriteU16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    WriteU32(h + 40, dataBytes);
    // Written byte by byte, so the host's byte order does not matter: -2 becomes FE FF. Two bytes
    // a sample keep the chunk even, so no padding follows.
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        WriteU16(h + kHeader + 2 * i, static_cast<uint16_t>(pcm.samples[i]));
    return out;
}

bool WavFile::Write(const std::string& path, const PcmData& pcm) {
    // Encoding comes before the open, which truncates: if building the bytes throws, an existing
    // file keeps its contents.
    std::vector<uint8_t> bytes = Encode(pcm);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace engine
