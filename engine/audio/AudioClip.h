#pragma once
// A decoded sound: 16-bit samples kept in memory for the mixer, named by the resource path it came from.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string name, PcmData pcm);

    // "Sounds/hit" loads <assets root>/Sounds/hit.wav. Clips are cached by file, failures too, so a
    // missing or unreadable file gives null and exactly one error line however often it is asked for.
    static std::shared_ptr<const AudioClip> Load(const std::string& resourcePath);
    // Uncached load of a file on disk; `name` becomes the clip's name.
    static std::shared_ptr<const AudioClip> LoadFile(const std::string& path, const std::string& name);
    static void ClearCache();

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return length_; }
    int frequency() const { return pcm_.frequency; }
    int channels() const { return pcm_.channels; }
    int frameCount() const { return pcm_.frameCount(); }
    // Interleaved samples.
    const std::vector<int16_t>& samples() const { return pcm_.samples; }

  private:
    std::string name_;
    PcmData pcm_;
    float length_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
