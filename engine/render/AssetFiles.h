#pragma once
// The drawing layer's resource files (fonts, sprites, line styles): resource paths such as "Sprites/Ball"
// are files under the one assets folder of Resources, which refuses paths that leave it.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetFiles {
  public:
    // The file for resourcePath + extension (".png"), or nullopt for a path that is empty, absolute or
    // climbs out of the folder.
    static std::optional<std::string> Resolve(std::string_view resourcePath, std::string_view extension);
    static bool Exists(const std::string& file);
};

}  // namespace engine
