/*
 * Turns resource paths into file names under the assets folder and tells whether a regular file
 * stands there, without opening it.
 */
#include "engine/render/AssetFiles.h"

#include <filesystem>

#include "engine/resources/Resources.h"

namespace engine {
std::optional<std::string> AssetFiles::Resolve(std::string_view resourcePath, std::string_view extension) {
    if (!Resources::IsSafePath(resourcePath)) return std::nullopt;
    return Resources::AssetsRoot() + "/" + std::string(resourcePath) + std::string(extension);
}

bool AssetFiles::Exists(const std::string& file) {
    // With an error code, a failed lookup counts as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace engine
