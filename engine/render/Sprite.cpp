/*
 * Builds sprites from a JSON description or a bare PNG and keeps them by resource path. Load
 * checks the cache first, then prefers the JSON file over the PNG of the same name; LoadFile reads
 * one description and bypasses the cache. Both paths finish with DefaultSize, which needs the
 * points or pixels to be in place already.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/AssetFiles.h"
#include "engine/render/AssetReadContext.h"
#include "engine/render/ImageIO.h"

namespace engine {
namespace {

std::unordered_map<std::string, SpritePtr>& Cache() {
    // Created on first use, so it also works for loads made during static initialisation.
    static std::unordered_map<std::string, SpritePtr> cache;
    return cache;
}

std::shared_ptr<const Image> LoadImage(const std::string& resourcePath, const std::string& owner) {
    std::optional<std::string> file = AssetFiles::Resolve(resourcePath, ".png");
    if (!file) {
        Log::Error(owner + ": expected an image resource path inside the assets folder, got \"" +
                   resourcePath + "\"");
        return nullptr;
    }
    int width = 0, height = 0;
    // Reads just the dimensions, which DefaultSize needs; the file path goes on to the Image.
    if (!ImageIO::ReadPngSize(*file, width, height)) return nullptr;
    return Image::OfPngFile(*file, width, height);
}

void DefaultSize(Sprite& sprite) {
    // One non-zero side is enough to count as an explicit size, so {2, 0} is left alone.
    if (sprite.size.x != 0 || sprite.size.y != 0) return;
    if (sprite.shape == SpriteShape::Polygon && !sprite.points.empty()) {
        // Bounding box of the points: (-1,0), (1,0), (0,2) give a size of 2x2.
        Vec2 lo = sprite.points[0], hi = sprite.points[0];
        for (Vec2 p : sprite.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        sprite.size = hi - lo;
        return;
    }
    if (!sprite.pixels) {
        sprite.size = {1, 1};
        return;
    }
    // A 256x128 image at 100 pixels per unit becomes 2.56x1.28 units.
    float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.f;
    sprite.size = {sprite.pixels->width() / ppu, sprite.pixels->height() / ppu};
}

}  // namespace

SpritePtr Sprite::LoadFile(const std::string& file, const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    if (!AssetReadContext::ReadFile(file, *sprite)) return nullptr;
    // Fewer than three points enclose no area.
    if (sprite->shape == SpriteShape::Polygon && sprite->points.size() < 3) {
        Log::Error(file + " at /points: expected at least 3 points for a polygon sprite");
        return nullptr;
    }
    if (sprite->shape == SpriteShape::Image) {
        // Without an image path the sprite's own name is taken as the resource path, so a JSON
        // file can sit beside a PNG of the same name.
        sprite->pixels = LoadImage(sprite->image.empty() ? name : sprite->image, file);
        if (!sprite->pixels) return nullptr;
    }
    DefaultSize(*sprite);
    return sprite;
}

SpritePtr Sprite::Load(const std::string& resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    SpritePtr sprite;
    std::optional<std::string> json = AssetFiles::Resolve(resourcePath, ".json");
    std::optional<std::string> png = AssetFiles::Resolve(resourcePath, ".png");
    if (!json) {
        Log::Error("Sprite \"" + resourcePath + "\": expected a resource path inside the assets folder");
    } else if (AssetFiles::Exists(*json)) {
        // A JSON file that fails to load does not fall back to the PNG.
        sprite = LoadFile(*json, resourcePath);
    } else if (AssetFiles::Exists(*png)) {
        auto image = std::make_shared<Sprite>();
        image->name = resourcePath;
        image->shape = SpriteShape::Image;
        image->pixels = LoadImage(resourcePath, "Sprite \"" + resourcePath + "\"");
        // Harmless when the image failed to load: the sprite gets size 1x1 and is dropped on the
        // next line.
        DefaultSize(*image);
        if (image->pixels) sprite = image;
    } else {
        Log::Error("Sprite \"" + resourcePath + "\": expected " + *json + " or " + *png);
    }
    // Failures are cached as null too, so a bad path logs its error once and is not tried again,
    // even if the file appears later.
    cache.emplace(resourcePath, sprite);
    return sprite;
}

}  // namespace engine
