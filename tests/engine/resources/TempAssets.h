#pragma once
// A throw-away assets folder: resource paths resolve into it while it lives.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/Resources.h"

namespace engine::test {

class TempAssets {
  public:
    TempAssets() : previous_(Resources::AssetsRoot()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "assets-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        Resources::SetAssetsRoot(root_.string());
    }
    ~TempAssets() {
        Resources::SetAssetsRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes <root>/<relative>, creating its folders.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::string previous_;
    std::filesystem::path root_;
};

}  // namespace engine::test
