/*
 * Draws triangles given in logical pixels through an SDL renderer, mapping each vertex and clip
 * rectangle through one shared letterbox. BeginFrame refits that letterbox and paints the bars and
 * background, so it has to come before the frame's draws; EndFrame presents the result. Textures
 * live in a map from id to SDL texture, and draws look them up there on every call. Pixels keep
 * straight alpha throughout, and SDL does the blending.
 */
#include "engine/render/SdlBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Values outside 0..1 are clamped before
// the cast.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v * 255.f + 0.5f, 0.f, 255.f));
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(SDL_Window* window, int logicalWidth, int logicalHeight,
                                               bool vsync, std::string* error) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // The fallback asks for SDL's software renderer without the vsync flag, so vsync is only
    // requested on the accelerated path.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // Covers fills and untextured geometry; textures carry their own blend mode, set in
    // MakeTexture.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlBackend>(new SdlBackend(renderer, logicalWidth, logicalHeight));
}

SdlBackend::SdlBackend(SDL_Renderer* renderer, int logicalWidth, int logicalHeight)
    : renderer_(renderer),
      logicalWidth_(std::max(logicalWidth, 1)),
      logicalHeight_(std::max(logicalHeight, 1)) {
    // Fitting here already gives FringeWidth and SetClip a usable box before the first BeginFrame.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox::Fit(w, h, logicalWidth_, logicalHeight_);
}

SdlBackend::~SdlBackend() {
    // Textures go first: destroying an SDL renderer frees its textures too, which would leave
    // these pointers dangling.
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
}

// One window pixel measured in logical pixels: at scale 2 it is 0.5. A scale of zero falls back to
// 1 to avoid the division.
float SdlBackend::FringeWidth() const {
    return box_.scale > 0 ? 1.f / box_.scale : 1.f;
}

void SdlBackend::BeginFrame(Color clear) {
    // The output size is read again each frame, so a resized window is picked up here.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox::Fit(w, h, logicalWidth_, logicalHeight_);
    // A clip left over from the last frame would cut the background fill below.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect screen{static_cast<int>(std::lround(box_.offsetX)), static_cast<int>(std::lround(box_.offsetY)),
                    static_cast<int>(std::lround(logicalWidth_ * box_.scale)),
                    static_cast<int>(std::lround(logicalHeight_ * box_.scale))};
    // The clear colour's alpha is ignored; the background is always opaque.
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    SDL_RenderFillRect(renderer_, &screen);
    // Keeps shapes that reach past the logical screen from painting over the black bars.
    SDL_RenderSetClipRect(renderer_, &screen);
}

void SdlBackend::DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                               TextureId texture) {
    if (indices.empty()) return;
    // The scratch vectors are members so that their memory is reused from one draw to the next.
    scratchVertices_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        Vec2 p = box_.ToWindow(v.position);
        scratchVertices_[i] = {{p.x, p.y},
                               {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                               {v.uv.x, v.uv.y}};
    }
    // SDL takes int indices, hence the copy from uint32_t.
    scratchIndices_.assign(indices.begin(), indices.end());
    SDL_Texture* sdlTexture = nullptr;
    // An id with no entry leaves the texture null, and SDL then draws with the vertex colours
    // alone.
    if (texture != 0) {
        auto it = textures_.find(texture);
        if (it != textures_.end()) sdlTexture = it->second;
    }
    SDL_RenderGeometry(renderer_, sdlTexture, scratchVertices_.data(),
                       static_cast<int>(scratchVertices_.size()), scratchIndices_.data(),
                       static_cast<int>(scratchIndices_.size()));
}

void SdlBackend::SetClip(std::optional<PixelRect> clip) {
    // No clip means the whole logical screen, not SDL's unclipped state, so the bars stay
    // protected.
    PixelRect r = clip.value_or(PixelRect{0, 0, logicalWidth_, logicalHeight_});
    Vec2 a = box_.ToWindow({static_cast<float>(r.x), static_cast<float>(r.y)});
    Vec2 b = box_.ToWindow({static_cast<float>(r.x + r.width), static_cast<float>(r.y + r.height)});
    // Rounds outwards so partly covered pixels stay inside: edges at 10.4 and 20.2 give x 10 and
    // width 11.
    SDL_Rect rect{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                  static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                  static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlBackend::EndFrame() {
    // SDL leaves the back buffer undefined after presenting, so read the frame back before this
    // call.
    SDL_RenderPresent(renderer_);
}

SDL_Texture* SdlBackend::MakeTexture(const Image& image) {
    // SDL refuses zero-sized textures, so an empty image gets a 1x1 one with no pixels uploaded.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             std::max(image.width(), 1), std::max(image.height(), 1));
    if (!texture) {
        Log::Error(std::string("Renderer: cannot create a texture (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (!image.Empty()) SDL_UpdateTexture(texture, nullptr, image.data(), image.width() * 4);
    return texture;
}

TextureId SdlBackend::CreateTexture(const Image& image) {
    // The id is used up even when creation fails; draws with it then find no entry.
    TextureId id = nextTexture_++;
    if (SDL_Texture* texture = MakeTexture(image)) textures_[id] = texture;
    return id;
}

void SdlBackend::UpdateTexture(TextureId texture, const Image& image) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    int w = 0, h = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
    if (w == image.width() && h == image.height()) {
        SDL_UpdateTexture(it->second, nullptr, image.data(), image.width() * 4);
        return;
    }
    // An SDL texture cannot change size, so a new one takes over the same id and callers keep
    // theirs.
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
    if (SDL_Texture* fresh = MakeTexture(image)) textures_[texture] = fresh;
}

void SdlBackend::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

Image SdlBackend::ReadPixels() {
    // Sized in window pixels: a 1080x1920 logical screen at scale 0.5 reads back as 540x960. A
    // failed read is logged and the image is still returned at that size.
    SDL_Rect area{static_cast<int>(std::lround(box_.offsetX)), static_cast<int>(std::lround(box_.offsetY)),
                  std::max(1, static_cast<int>(std::lround(logicalWidth_ * box_.scale))),
                  std::max(1, static_cast<int>(std::lround(logicalHeight_ * box_.scale)))};
    Image out(area.w, area.h);
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, out.data(), area.w * 4) != 0) {
        Log::Error(std::string("Renderer: cannot read the frame back (") + SDL_GetError() + ")");
    }
    return out;
}

}  // namespace engine
