#include "engine/render/AssetFiles.h"

#include <filesystem>

namespace engine {
namespace {

std::string& Root() {
    static std::string root = RAGFLING_DEFAULT_ASSETS;
    return root;
}

bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

const std::string& AssetFiles::root() {
    return Root();
}

void AssetFiles::SetRoot(std::string root) {
    Root() = std::move(root);
}

std::optional<std::string> AssetFiles::Resolve(std::string_view resourcePath, std::string_view extension) {
    if (!IsSafe(resourcePath)) return std::nullopt;
    return Root() + "/" + std::string(resourcePath) + std::string(extension);
}

bool AssetFiles::Exists(const std::string& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace engine
