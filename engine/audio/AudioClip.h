#pragma once
// A sound of 16-bit samples for the mixer, named by the resource path it came from. A clip of a file knows
// its format and length from the header at once and reads its samples the first time they are asked for,
// so clips a run never plays (a long music track, a headless run's every sound) take no memory.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string name, PcmData pcm);
    AudioClip(std::string name, std::string path, const WavLayout& layout);

    // "Sounds/hit" loads <assets root>/Sounds/hit.wav. Clips are cached by file, failures too, so a
    // missing or unreadable file gives null and exactly one error line however often it is asked for.
    static std::shared_ptr<const AudioClip> Load(const std::string& resourcePath);
    // Uncached load of a file on disk; `name` becomes the clip's name.
    static std::shared_ptr<const AudioClip> LoadFile(const std::string& path, const std::string& name);
    static void ClearCache();

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int frameCount() const { return frames_; }
    // Interleaved samples; none, with one error line, when the file cannot be read any more.
    const std::vector<int16_t>& samples() const;

  private:
    std::string name_;
    mutable std::string path_;  // where the samples are while unread
    WavLayout layout_;
    int frequency_ = 0, channels_ = 0, frames_ = 0;
    float length_ = 0;
    mutable PcmData pcm_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
