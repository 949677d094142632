/*
 * Animates a placeholder card in place of real video frames. Play checks that the file exists and
 * draws the first card at once; Update then advances the clock and redraws at intervals. DrawFrame
 * paints into the target texture, copies its pixels into a new sprite and hands that to onFrame.
 * Pause keeps the position for the next Play, while Stop rewinds it.
 */
#include "engine/sdk/VideoPlayer.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace engine::sdk {

std::shared_ptr<RenderTexture> VideoPlayer::LoadTargetTexture(const std::string& resourcePath) {
    ResourceFile file;
    std::string error;
    Json json;
    if (!Resources::Find(resourcePath, {".json"}, file, error) || !Resources::ReadJson(file, json, error)) {
        Log::Error("video texture " + resourcePath + ": " + error);
        return nullptr;
    }
    // A missing or non-integer side becomes 0, which the range check below turns into the error
    // line.
    auto side = [&json](const char* key) {
        auto it = json.find(key);
        return it != json.end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    int width = side("width"), height = side("height");
    if (width < 1 || height < 1 || width > 4096 || height > 4096) {
        Log::Error("video texture " + file.name +
                   ": expected {\"width\": w, \"height\": h} with sides from 1 to 4096");
        return nullptr;
    }
    return std::make_shared<RenderTexture>(width, height);
}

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
    // The loop count, the drawn-frame count and the last sprite survive a stop.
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
        // Subtracting keeps the overshoot: 6.02 s becomes 0.02 s of the next loop.
        time_ -= kPlaceholderSeconds;
        ++loops_;
    }
    if (sinceFrame_ >= 1 / kFramesPerSecond) {
        // The remainder is dropped, so updates 0.1 s apart draw every 0.3 s.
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
    // Boxes are placed by their centre, so the centre moves by half the filled width to hold the
    // left end still: at phase 0.5 the fill spans 0.1 to 0.5 of the width.
    canvas.FillBox({size.x * 0.1f + bar.x * phase / 2, size.y * 0.14f}, {bar.x * phase, bar.y},
                   Color::White());
    canvas.EndFrame();
    // A new sprite and image each time leave holders of an earlier frame with an unchanged
    // picture.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = url;
    sprite->shape = SpriteShape::Image;
    sprite->pixels = std::make_shared<const Image>(targetTexture->ReadPixels());
    sprite->pixelsPerUnit = 1;
    sprite->size = {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    frame_ = sprite;
    if (onFrame) onFrame(frame_);
}

}  // namespace engine::sdk
