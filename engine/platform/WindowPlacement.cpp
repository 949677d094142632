/*
 * Reads and writes a window place as a small JSON object. Load accepts a file only when all five
 * fields are present with the right type and range, so a caller gets a complete place or none.
 * Save goes through a temporary file beside the target.
 */
#include "engine/platform/WindowPlacement.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool ReadInt(const nlohmann::json& j, const char* key, int low, int high, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    long long v = it->get<long long>();
    // Checked in the wider type, before the narrowing cast could change the number. On failure the
    // output is left untouched.
    if (v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file);
    // With exceptions off, broken JSON gives a discarded value, which is no object and so ends in
    // the warning below.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    WindowPlacement p;
    // About a million points each way, which keeps sums such as x + width / 2 far from int
    // overflow.
    constexpr int farAway = 1 << 20;
    auto fullscreen = j.is_object() ? j.find("fullscreen") : j.end();
    if (!j.is_object() || !ReadInt(j, "x", -farAway, farAway, p.x) ||
        !ReadInt(j, "y", -farAway, farAway, p.y) || !ReadInt(j, "width", MinSide, MaxSide, p.width) ||
        !ReadInt(j, "height", MinSide, MaxSide, p.height) || fullscreen == j.end() ||
        !fullscreen->is_boolean()) {
        Log::Warning("Window: " + file.string() +
                     " is not a window place (x, y, width, height, fullscreen); the window opens centred");
        return std::nullopt;
    }
    p.fullscreen = fullscreen->get<bool>();
    return p;
}

bool WindowPlacement::Save(const std::filesystem::path& file) const {
    nlohmann::json j = {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << j.dump() << '\n';
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace engine
