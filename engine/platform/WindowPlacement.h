#pragma once
// Where the window was and how big, kept in the data folder between runs so the game opens where the
// player left it. A missing file is a first start; a damaged one is one warning and the default place.
#include <filesystem>
#include <optional>

namespace engine {

struct WindowPlacement {
    int x = 0, y = 0;           // top-left in desktop points
    int width = 0, height = 0;  // the windowed size, also while fullscreen
    bool fullscreen = false;

    static constexpr int MinSide = 90, MaxSide = 16384;

    static std::optional<WindowPlacement> Load(const std::filesystem::path& file);
    bool Save(const std::filesystem::path& file) const;
};

}  // namespace engine
