/*
 * Checks the WAV reader against byte buffers built by hand and against the project's own encoder.
 * The small Put helpers append fields to a buffer, and the builder strings them into a complete
 * file whose header values each test can choose. Building files apart from the encoder matters,
 * because a mistake shared by encoder and parser would pass a round trip unnoticed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/WavFile.h"

using namespace engine;

namespace {

// WAV numbers are little-endian, so the low byte goes first: 22050, or 0x5622, is written as 22
// 56.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// Tests fill this by position, as in {1, 2, 22050, 16}, so the order of the fields matters.
struct Header {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 44100;
    uint16_t bits = 16;
};

// A file as other tools write them: an odd-sized LIST chunk (padded) between 'fmt ' and 'data'.
std::vector<uint8_t> HandMadeWav(const Header& h, const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    b.reserve(64 + samples.size() * 2);
    PutTag(b, "RIFF");
    // Placeholder for the file size, patched at the end once the length is known.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, h.format);
    Put16(b, h.channels);
    Put32(b, h.rate);
    // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
    Put32(b, h.rate * h.channels * h.bits / 8);
    Put16(b, static_cast<uint16_t>(h.channels * h.bits / 8));
    Put16(b, h.bits);
    PutTag(b, "LIST");
    // The size counts 3 bytes without the padding. A reader that skips 3 instead of 4 lands one
    // byte early and misses the data chunk.
    Put32(b, 3);
    // The pad byte is the string's own terminating zero, copied as the fourth character.
    PutTag(b, "abc");  // three bytes and the pad byte
    PutTag(b, "data");
    Put32(b, static_cast<uint32_t>(samples.size() * 2));
    for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
    // The RIFF size leaves out the 4-byte tag and the size field itself. Six samples make a
    // 68-byte file, so 60 is stored.
    uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

}  // namespace

TEST(WavFile, ReadsStereoPcmPastOtherChunks) {
    const std::vector<int16_t> samples = {1, -1, 32767, -32768, 1000, -2000};
    std::string error;
    auto pcm = WavFile::Parse(HandMadeWav({1, 2, 22050, 16}, samples), error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_EQ(pcm->frequency, 22050);
    // A frame holds one sample per channel, so six stereo samples are three frames.
    EXPECT_EQ(pcm->frameCount(), 3);
    EXPECT_EQ(pcm->samples, samples);
}

TEST(WavFile, EncodeThenParseGivesTheSameData) {
    PcmData in{8000, 1, {0, 5, -5, 12345, -12345}};
    std::string error;
    auto out = WavFile::Parse(WavFile::Encode(in), error);
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(out->frequency, 8000);
    EXPECT_EQ(out->channels, 1);
    EXPECT_EQ(out->samples, in.samples);
}

TEST(WavFile, RejectsWhatItCannotPlayAndSaysWhy) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    std::vector<uint8_t> truncated = HandMadeWav({}, {1, 2, 3});
    // The format chunk's body covers bytes 20 to 35, so cutting at 30 ends the file inside it.
    truncated.resize(30);
    std::vector<uint8_t> notWave = HandMadeWav({}, {1});
    // Offset 8 holds the form type, after the RIFF tag and the size. The container stays valid
    // RIFF but is no longer WAVE.
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    const Case cases[] = {
        {"empty", {}, "RIFF/WAVE header"},
        {"not wave", notWave, "RIFF/WAVE header"},
        {"8-bit", HandMadeWav({1, 1, 44100, 8}, {1}), "16-bit samples, found 8-bit"},
        {"float", HandMadeWav({3, 1, 44100, 16}, {1}), "PCM data (format 1), found format 3"},
        {"surround", HandMadeWav({1, 6, 44100, 16}, {1}), "1 or 2 channels, found 6"},
        {"silly rate", HandMadeWav({1, 1, 10, 16}, {1}), "sample rate"},
        {"truncated", truncated, "'fmt ' chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WavFile::Parse(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}
