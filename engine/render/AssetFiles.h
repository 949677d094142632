#pragma once
// Where the drawing layer's resources (fonts, sprites, line styles) live: resource paths such as
// "Sprites/Ball" are files under the assets folder. Paths come from data files, so anything leaving
// that folder is refused.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetFiles {
public:
    static const std::string& root();
    static void SetRoot(std::string root);
    // The file for resourcePath + extension (".png"), or nullopt for a path that is empty, absolute or
    // climbs out of the folder.
    static std::optional<std::string> Resolve(std::string_view resourcePath, std::string_view extension);
    static bool Exists(const std::string& file);
};

}  // namespace engine
