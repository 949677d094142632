// gensounds [folder]: writes every generated clip as 16-bit mono 44.1 kHz WAV into the folder
// (the assets' Sounds/ by default). The output is the same on every run.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Effects.h"
#include "engine/audio/WavFile.h"

namespace {

// Walks a fixed table that pairs a file name with the function that makes the sound, converts what
// the function returns to PCM and writes it as a WAV into the target folder. Clips are made and
// written one at a time in table order, so the first write that fails ends the run with exit code
// 1 and leaves the earlier clips on disk.
struct Clip {
    const char* name;
    gensounds::Samples (*make)();
};

constexpr Clip kClips[] = {
    {"drag", gensounds::Drag},
    {"hit", gensounds::Hit},
    {"pain", gensounds::Pain},
    {"win", gensounds::Win},
    {"button", gensounds::Button},
    {"pageflip", gensounds::PageFlip},
    {"coin", gensounds::Coin},
    {"break", gensounds::Break},
    {"explosion", gensounds::Explosion},
    {"glass", gensounds::Glass},
    {"arrow", gensounds::Arrow},
    {"splash", gensounds::Splash},
    {"bark", gensounds::Bark},
    {"music_home", gensounds::MusicHome},
    {"music_meadow", gensounds::MusicMeadow},
    {"music_dusk", gensounds::MusicDusk},
    {"music_night", gensounds::MusicNight},
};

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : std::string(RAGFLING_DEFAULT_ASSETS) + "/Sounds";
    // With an error_code the call does not throw, and a folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    uintmax_t total = 0;
    for (const Clip& clip : kClips) {
        std::filesystem::path path = folder / (std::string(clip.name) + ".wav");
        gensounds::Samples samples = clip.make();
        if (!engine::WavFile::Write(path.string(), gensounds::ToPcm(samples))) {
            std::fprintf(stderr, "gensounds: cannot write %s\n", path.c_str());
            return 1;
        }
        // Measured on disk once Write has succeeded, so it is the size of the whole WAV file.
        uintmax_t bytes = std::filesystem::file_size(path);
        total += bytes;
        std::printf("%-12s %6.2f s %8ju bytes\n", clip.name,
                    gensounds::Seconds(static_cast<int>(samples.size())), bytes);
    }
    std::printf("%ju bytes in %s\n", total, folder.c_str());
    return 0;
}
