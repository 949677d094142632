#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when this goes: the
// data folder of a run that must leave no trace (the headless demo, the level checker), and of tests and
// benchmarks. path() is empty when no folder could be made.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class ScratchFolder {
  public:
    // The folder's name starts with `prefix`.
    explicit ScratchFolder(std::string_view prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool made() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine
