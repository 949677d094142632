/*
 * Redirects the global assets root to a fresh scratch folder and puts the earlier root back on
 * destruction, so nested instances must end in reverse order of creation.
 */
#pragma once
// A throw-away assets folder: resource paths resolve into it while it lives.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ScratchFolder.h"
#include "engine/resources/Resources.h"

namespace engine::test {

class TempAssets {
  public:
    TempAssets() : previous_(Resources::AssetsRoot()) {
        // A constructor cannot use ASSERT, and going on would leave tests without their folder.
        if (!folder_.made()) std::abort();
        Resources::SetAssetsRoot(folder_.path().string());
    }
    // Runs before folder_ is destroyed, so the root is switched back first.
    ~TempAssets() { Resources::SetAssetsRoot(previous_); }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes <root>/<relative>, creating its folders.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path path = folder_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete for the
        // next load.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    const std::filesystem::path& root() const { return folder_.path(); }

  private:
    std::string previous_;
    ScratchFolder folder_{"assets-test"};
};

}  // namespace engine::test
