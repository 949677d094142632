/*
 * Makes the folder on construction and removes it on destruction, with path_ left empty if making
 * it fails.
 */
#include "engine/core/ScratchFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {

ScratchFolder::ScratchFolder(std::string_view prefix) {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (temp / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp writes the final name into pattern itself, so copy it only afterwards.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (made()) std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
