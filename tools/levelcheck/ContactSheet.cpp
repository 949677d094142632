/*
 * Draws a grid of level frames into one PNG. Each level is loaded in a world of its own and
 * rendered at cell size, and the result is copied into a shared background picture. Only when that
 * picture is complete does a canvas draw it and put level numbers and failure notices on top. The
 * copying counts y down from the top and the canvas counts it up from the bottom, so both passes
 * share the same cell positions and centreOf does the flip.
 */
#include "tools/levelcheck/ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/render/Canvas2D.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "tools/levelcheck/ImageBlit.h"
#include "tools/levelcheck/LevelWorld.h"

namespace levelcheck {
namespace {

// The level `at` seconds after its first frame, or an empty image when it does not load.
engine::Image FrameOf(int level, float at, int width, int height) {
    LevelWorld world;
    if (world.Load(level) == nullptr) return {};
    // At zero the world is not advanced, so the picture is the level's first frame.
    if (at > 0) world.harness().Advance(at);
    return world.harness().scene().System<engine::RenderSystem>().RenderImage(width, height);
}

}  // namespace

bool ContactSheet::Write(const std::vector<int>& levels, const std::string& file) const {
    const SheetLayout& l = layout_;
    const int count = static_cast<int>(levels.size());
    // A short list gets no empty columns, and the minimum of 1 keeps an empty list from dividing
    // by zero below.
    const int columns = std::max(1, std::min(l.columns, count));
    // Rounds up: 10 levels in 6 columns need (10 + 5) / 6 = 2 rows.
    const int rows = std::max(1, (count + columns - 1) / columns);
    // One gap more than there are columns, for the outer margins: 6 * 270 + 7 * 12 = 1704 with the
    // default layout.
    const int width = columns * l.cellWidth + (columns + 1) * l.gap;
    const int height = rows * (l.cellHeight + l.label) + (rows + 1) * l.gap;

    // The frames first, straight into the picture; then the numbers over it.
    auto frames = std::make_shared<engine::Image>(width, height, engine::Rgba8{28, 31, 38, 255});
    std::vector<int> failed;
    auto cellX = [&](int i) { return l.gap + (i % columns) * (l.cellWidth + l.gap); };
    auto cellY = [&](int i) { return l.gap + (i / columns) * (l.cellHeight + l.label + l.gap); };
    for (int i = 0; i < count; ++i) {
        engine::Image image = FrameOf(levels[i], l.at, l.cellWidth, l.cellHeight);
        // A level that did not load comes back as an empty image, so the size test detects it; its
        // index is kept for the notice drawn later.
        if (image.width() == l.cellWidth && image.height() == l.cellHeight)
            Blit(image, *frames, cellX(i), cellY(i) + l.label);
        else
            failed.push_back(i);
    }

    engine::SoftwareBackend backend(width, height);
    engine::Canvas2D canvas(backend);
    canvas.BeginFrame({0, 0, 0, 1});
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    canvas.DrawImage(std::shared_ptr<const engine::Image>(frames), {0, 0, w, h});
    engine::TextStyle number;
    number.size = static_cast<float>(l.label) * 0.7f;
    // The canvas's y runs up from the bottom of the sheet.
    auto centreOf = [&](int i, int top, int band) {
        return engine::Vec2{static_cast<float>(cellX(i)) + static_cast<float>(l.cellWidth) / 2,
                            h - static_cast<float>(cellY(i) + top) - static_cast<float>(band) / 2};
    };
    for (int i = 0; i < count; ++i)
        canvas.DrawText(std::to_string(levels[i]), centreOf(i, 0, l.label), number);
    engine::TextStyle missing = number;
    missing.color = {1, 0.45f, 0.4f, 1};
    for (int i : failed) {
        // Skips the label band, so the box covers the frame area and leaves the number readable.
        const engine::Vec2 centre = centreOf(i, l.label, l.cellHeight);
        canvas.FillBox(centre, {static_cast<float>(l.cellWidth), static_cast<float>(l.cellHeight)},
                       {0.2f, 0.08f, 0.08f, 1});
        canvas.DrawText("does not load", centre, missing);
    }
    canvas.EndFrame();
    engine::Image sheet = backend.ReadPixels();
    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    std::error_code ec;
    // A bare file name has no parent to create. A failure here surfaces when the PNG is saved.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!engine::ImageIO::SavePng(file, sheet, 3)) {
        std::fprintf(stderr, "levelcheck: could not write the contact sheet to %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace levelcheck
