// shopart: draws the shop's pictures from tools/shopart/Art.json and the line styles into assets/Shop/:
// every hat (worn in the head's hat slot, flying off as the loose hat, and shown as its icon), and the
// icons of the skins, the line styles and the weapons.
//
//   shopart [--art FILE] [--size PIXELS]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/AssetFiles.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/ImageIO.h"
#include "engine/render/LinePainter.h"
#include "engine/render/SoftwareBackend.h"
#include "tools/shopart/ArtDrawing.h"

namespace {

using engine::Vec2;

// Needs a finished frame in the backend. False when the path does not resolve or the PNG cannot be
// written.
bool Save(engine::SoftwareBackend& backend, const std::string& resourcePath) {
    std::optional<std::string> file = engine::AssetFiles::Resolve(resourcePath, ".png");
    if (!file) return false;
    // The target folder may not exist yet; one that already exists is no error.
    std::filesystem::create_directories(std::filesystem::path(*file).parent_path());
    if (!engine::ImageIO::SavePng(*file, backend.ReadPixels())) {
        std::fprintf(stderr, "shopart: could not write %s\n", file->c_str());
        return false;
    }
    return true;
}

// One picture: the unit box, centred, over `size` pixels.
template <class Draw>
bool Picture(int size, const std::string& resourcePath, Draw draw) {
    // A new backend for each picture, so no pixels or transforms carry over from the previous one.
    engine::SoftwareBackend backend(size, size);
    engine::Canvas2D canvas(backend);
    const float s = static_cast<float>(size);
    // Cleared to full transparency, which stays wherever the drawing puts nothing.
    canvas.BeginFrame({0, 0, 0, 0}, {s, s});
    // Translate has to come before Scale, or the offset would be multiplied by the size as well.
    // At 256 pixels, x = 0.5 lands on 128 + 0.5 * 256 = 256, the right edge.
    canvas.Translate({s / 2, s / 2});
    canvas.Scale({s, s});
    draw(canvas);
    // The frame is ended before Save reads the pixels back.
    canvas.EndFrame();
    return Save(backend, resourcePath);
}

// The stickman's bust in the skin's colour, as the skin icons show it.
void DrawStickman(engine::Canvas2D& canvas, engine::Color skin) {
    // The same numbers as the default outline in ArtDrawing's Shape; change them together to keep
    // the icons matching.
    const engine::Color ink{0.118f, 0.137f, 0.176f, 1};
    // The ink line is 0.05 wider and drawn first, which leaves a rim of 0.025 on each side of the
    // skin colour.
    auto limb = [&](Vec2 a, Vec2 b, float w) {
        canvas.DrawLine(a, b, w + 0.05f, ink);
        canvas.DrawLine(a, b, w, skin);
    };
    // Painted from back to front: the limbs come first so that the torso hides their inner ends,
    // then the head goes over the torso and the face over the head.
    limb({-0.04f, -0.04f}, {-0.24f, -0.22f}, 0.065f);
    limb({0.04f, -0.04f}, {0.24f, -0.22f}, 0.065f);
    limb({-0.03f, -0.3f}, {-0.1f, -0.47f}, 0.075f);
    limb({0.03f, -0.3f}, {0.1f, -0.47f}, 0.075f);
    canvas.FillCapsule({0, -0.17f}, {0.17f, 0.36f}, ink);
    canvas.FillCapsule({0, -0.17f}, {0.12f, 0.31f}, skin);
    canvas.FillCircle({0, 0.18f}, 0.22f, ink);
    canvas.FillCircle({0, 0.18f}, 0.195f, skin);
    canvas.FillCapsule({-0.07f, 0.2f}, {0.035f, 0.06f}, ink);
    canvas.FillCapsule({0.07f, 0.2f}, {0.035f, 0.06f}, ink);
    const Vec2 smile[] = {{-0.07f, 0.11f}, {-0.035f, 0.09f}, {0, 0.085f}, {0.035f, 0.09f}, {0.07f, 0.11f}};
    canvas.StrokePath(smile, false, 0.018f, ink);
}

// A swing of the line style, as the line icons show it.
void DrawLineSwatch(engine::Canvas2D& canvas, const std::string& material) {
    std::vector<Vec2> path;
    // Twenty-five points on a rising line with one full sine wave added: at i = 6, t is 0.25 and
    // the point is (-0.2, -0.15 + 0.12), that is (-0.2, -0.03). The sine is zero at both ends, so
    // the swing runs from (-0.4, -0.3) to (0.4, 0.3).
    for (int i = 0; i <= 24; ++i) {
        float t = static_cast<float>(i) / 24.f;
        path.push_back({-0.4f + 0.8f * t, -0.3f + 0.6f * t + 0.12f * std::sin(t * 6.2832f)});
    }
    const engine::LineStyle* style = engine::LineStyle::Load(material);
    const float width = 0.085f;
    // The pointer is tested before its layers are read. A style that did not load or has no layers
    // is drawn as a dark stroke, with the pointer passed on even when it is null.
    if (style && !style->layers.empty())
        engine::LinePainter::Draw(canvas, path, false, width, engine::Color::White(), *style);
    else
        canvas.StrokePath(path, false, width, {0.17f, 0.18f, 0.23f, 1}, style);
}

}  // namespace

int main(int argc, char** argv) {
    std::string artFile = std::string(RAGFLING_SOURCE_DIR) + "/tools/shopart/Art.json";
    int size = 256;
    // Arguments are taken in pairs: a last flag without a value is ignored, and an unknown flag is
    // skipped along with its value. A size that is not a number throws from stoi.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--art")
            artFile = argv[i + 1];
        else if (flag == "--size")
            size = std::stoi(argv[i + 1]);
    }
    std::ifstream in(artFile);
    // A file that cannot be opened also ends up discarded here, so nothing is drawn from it.
    nlohmann::json art = nlohmann::json::parse(in, nullptr, false);
    if (art.is_discarded()) {
        std::fprintf(stderr, "shopart: %s is not JSON\n", artFile.c_str());
        return 1;
    }
    int written = 0, failed = 0;
    // Failures are counted and the loops go on, so one bad entry does not hold back the other
    // pictures.
    auto count = [&](bool ok) { ok ? ++written : ++failed; };
    for (const auto& [folder, key] :
         {std::pair{"Shop/HatReward/", "hats"}, {"Shop/WeaponReward/", "weapons"}}) {
        // Held in a variable because items() only refers to the object it is called on, and the
        // one value() returns is a temporary. A missing key gives an empty object and no pictures.
        const nlohmann::json drawings = art.value(key, nlohmann::json::object());
        for (const auto& item : drawings.items()) {
            const std::string name = item.key();
            const nlohmann::json& shapes = item.value();
            shopart::ArtDrawing drawing;
            if (!drawing.Read(shapes, std::string(key) + "/" + name)) {
                ++failed;
                continue;
            }
            // Capturing drawing by reference works because Picture calls the lambda before it
            // returns.
            count(Picture(size, folder + name, [&](engine::Canvas2D& c) { drawing.Draw(c); }));
        }
    }
    const nlohmann::json skins = art.value("skins", nlohmann::json::object());
    for (const auto& item : skins.items()) {
        const std::string name = item.key();
        engine::Color skin;
        // The type is tested first, since get would throw on anything but a string.
        if (!item.value().is_string() || !shopart::ParseColor(item.value().get<std::string>(), skin)) {
            ++failed;
            continue;
        }
        count(Picture(size, "Shop/SkinReward/" + name, [&](engine::Canvas2D& c) { DrawStickman(c, skin); }));
    }
    const nlohmann::json lines = art.value("lines", nlohmann::json::array());
    // Unlike the other sections this is a list of bare names; each serves both as the icon's file
    // name and as the line style to load, so "x" reads Shop/Line/x and writes Shop/LineReward/x.
    for (const auto& name : lines) {
        const std::string line = name.get<std::string>();
        count(Picture(size, "Shop/LineReward/" + line,
                      [&](engine::Canvas2D& c) { DrawLineSwatch(c, "Shop/Line/" + line); }));
    }
    std::printf("shopart: %d pictures written, %d failed\n", written, failed);
    // One failure is enough for status 1, even though the other pictures have been written.
    return failed == 0 ? 0 : 1;
}
