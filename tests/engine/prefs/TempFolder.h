#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end (a test
// cannot go on without one).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/ScratchFolder.h"

namespace engine::test {

class TempFolder : public ScratchFolder {
  public:
    TempFolder() : ScratchFolder("prefs-test") {
        if (!made()) std::abort();
    }
};

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace engine::test
