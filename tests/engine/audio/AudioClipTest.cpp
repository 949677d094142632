/*
 * Loads WAV files as AudioClips and checks their data, caching and error reporting. The fixture
 * points the assets folder at a temporary one, where tests write good, broken or later shortened
 * files before loading them. Loading reads the header, while samples are read on first request, so
 * a clip can load and still fail to give samples. The last test works on the shipped sounds
 * instead and does not use the fixture.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class AudioClipTest : public testing::Test {
  protected:
    void SetUp() override {
        previousRoot_ = Resources::AssetsRoot();
        // The process id keeps test processes running at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("audioclip-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Sounds");
        Resources::SetAssetsRoot(root_.string());
    }
    void TearDown() override {
        // The old root is restored before the folder is deleted, so the assets folder never points
        // at a removed directory.
        Resources::SetAssetsRoot(previousRoot_);
        fs::remove_all(root_);
    }
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ / "Sounds" / name, std::ios::binary) << bytes;
    }

    fs::path root_;
    std::string previousRoot_;
};

}  // namespace

TEST_F(AudioClipTest, LoadsByResourcePathWithLengthInSeconds) {
    // The vector holds 2 * 11025 interleaved samples, which is 11025 stereo frames; at 22050
    // frames per second that lasts 0.5 seconds.
    PcmData pcm{22050, 2, std::vector<int16_t>(2 * 11025, 7)};
    ASSERT_TRUE(WavFile::Write((root_ / "Sounds" / "beep.wav").string(), pcm));
    AudioClipPtr clip = AudioClip::Load("Sounds/beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Sounds/beep");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), pcm.samples);
    EXPECT_EQ(AudioClip::Load("Sounds/beep"), clip) << "a second load is served from the cache";
}

TEST_F(AudioClipTest, MissingBrokenOrEscapingPathsGiveNullAndOneErrorLine) {
    // The length 16 is given because the text contains zero bytes; without it the string would end
    // after the fifth byte. The file has the RIFF and WAVE marks but no 'fmt ' chunk.
    WriteFile("broken.wav", std::string("RIFF\x10\0\0\0WAVEjunk", 16));
    struct Case {
        const char* path;
        const char* fragment;
    };
    const Case cases[] = {
        {"Sounds/nothing", "expected a WAV file at"},
        {"Sounds/broken", "expected a 'fmt ' chunk"},
        {"../Sounds/beep", "expected a resource path relative to the assets folder"},
        {"/etc/passwd", "expected a resource path relative to the assets folder"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(AudioClip::Load(c.path)) << c.path;
        // The repeated load must fail again without a second log line, so a sound requested over
        // and over does not flood the log.
        EXPECT_FALSE(AudioClip::Load(c.path)) << c.path;
        ASSERT_EQ(log.Lines().size(), 1u) << c.path;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains(c.path)) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(c.fragment)) << log.Lines()[0].text;
    }
}

TEST_F(AudioClipTest, SamplesAreReadWhenFirstAskedForAndAFileCutShortMeanwhileGivesNone) {
    PcmData pcm{8000, 1, std::vector<int16_t>(8000, -3)};
    const fs::path file = root_ / "Sounds" / "long.wav";
    ASSERT_TRUE(WavFile::Write(file.string(), pcm));
    AudioClipPtr clip = AudioClip::LoadFile(file.string(), "Sounds/long");
    ASSERT_TRUE(clip);
    // The file is cut after the clip was loaded but before its samples were requested, so the
    // header already read promises more than the file now holds.
    fs::resize_file(file, 44 + 100);  // the header and 50 of the 8000 samples are left
    LogCapture log;
    EXPECT_FLOAT_EQ(clip->length(), 1.f) << "the length comes from the header read at load";
    EXPECT_TRUE(clip->samples().empty());
    // Asking twice shows that the failed read is reported once. The expected 16000 bytes are 8000
    // mono samples of 2 bytes each.
    EXPECT_TRUE(clip->samples().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Sounds/long")) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains("16000 bytes of samples")) << log.Lines()[0].text;
}

TEST(ShippedSounds, EveryWavInTheAssetsLoads) {
    fs::path folder = fs::path(RAGFLING_DEFAULT_ASSETS) / "Sounds";
    if (!fs::exists(folder)) GTEST_SKIP() << "no shipped sounds";
    LogCapture log;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        AudioClipPtr clip = AudioClip::LoadFile(entry.path().string(), entry.path().stem().string());
        ASSERT_TRUE(clip) << entry.path();
        EXPECT_GT(clip->length(), 0.f) << entry.path();
        // Reading the samples here forces the delayed read, which finds files whose header is fine
        // but whose data is short.
        EXPECT_EQ(clip->samples().size(), static_cast<size_t>(clip->frameCount() * clip->channels()))
            << entry.path();
    }
    EXPECT_TRUE(log.Lines().empty());
}
