#pragma once
// Stand-in of a video player: it accepts a video file and plays it into a target texture, but decodes
// nothing. While playing it draws a looping placeholder card (a title and a moving progress bar) a few
// times a second, so the picture that shows the texture looks alive.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine::sdk {

enum class VideoAudioOutput { None, AudioSource, Direct };

class VideoPlayer : public Component {
  public:
    static constexpr double kPlaceholderSeconds = 6;  // one loop of the placeholder
    static constexpr double kFramesPerSecond = 4;

    std::string url;  // a file path (what was downloaded)
    bool isLooping = false;
    VideoAudioOutput audioOutputMode = VideoAudioOutput::Direct;
    std::shared_ptr<RenderTexture> targetTexture;
    std::string placeholderTitle;  // drawn on the card; the file's name when empty
    // Each new picture of the texture, as an image sprite (for an interface image that shows the video).
    std::function<void(const SpritePtr&)> onFrame;

    // A target texture described by a resource: {"width": w, "height": h}. Null after an error line.
    static std::shared_ptr<RenderTexture> LoadTargetTexture(const std::string& resourcePath);

    void Play();
    void Pause() { playing_ = false; }
    void Stop();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    int loopsCompleted() const { return loops_; }
    long framesDrawn() const { return framesDrawn_; }
    const SpritePtr& frame() const { return frame_; }

    void Update() override;

  private:
    void DrawFrame();

    bool playing_ = false;
    double time_ = 0, sinceFrame_ = 0;
    int loops_ = 0;
    long framesDrawn_ = 0;
    SpritePtr frame_;
};

}  // namespace engine::sdk
