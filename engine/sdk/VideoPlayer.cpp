#include "engine/sdk/VideoPlayer.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::sdk {

void VideoPlayer::Play() {
    if (url.empty() || !std::filesystem::exists(url)) {
        Log::Warning("video player: cannot play \"" + url + "\"; expected an existing video file");
        return;
    }
    playing_ = true;
    DrawFrame();
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = sinceFrame_ = 0;
}

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime();
    sinceFrame_ += Time::unscaledDeltaTime();
    if (time_ >= kPlaceholderSeconds) {
        if (!isLooping) {
            Stop();
            return;
        }
        time_ -= kPlaceholderSeconds;
        ++loops_;
    }
    if (sinceFrame_ >= 1 / kFramesPerSecond) {
        sinceFrame_ = 0;
        DrawFrame();
    }
}

void VideoPlayer::DrawFrame() {
    if (!targetTexture) return;
    ++framesDrawn_;
    Canvas2D& canvas = targetTexture->canvas();
    canvas.BeginFrame(Color{0.12f, 0.14f, 0.2f, 1});
    Vec2 size = canvas.screenSize();
    float unit = size.y / 300.f;
    canvas.FillRoundedBox(size * 0.5f, size * 0.92f, 16 * unit, Color{0.2f, 0.24f, 0.34f, 1});
    float phase = static_cast<float>(time_ / kPlaceholderSeconds);
    canvas.FillCircle({size.x * (0.15f + 0.7f * phase), size.y * 0.62f}, 22 * unit, Color{1, 0.8f, 0.3f, 1});
    TextStyle style;
    style.size = 30 * unit;
    std::string title =
        placeholderTitle.empty() ? std::filesystem::path(url).filename().string() : placeholderTitle;
    canvas.DrawText(title, {size.x / 2, size.y * 0.32f}, style);
    Vec2 bar{size.x * 0.8f, 8 * unit};
    canvas.FillBox({size.x / 2, size.y * 0.14f}, bar, Color{1, 1, 1, 0.25f});
    canvas.FillBox({size.x * 0.1f + bar.x * phase / 2, size.y * 0.14f}, {bar.x * phase, bar.y},
                   Color::White());
    canvas.EndFrame();
}

}  // namespace engine::sdk
