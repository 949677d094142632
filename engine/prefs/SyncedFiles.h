#pragma once
// The file steps of a save that survives a crash at any instant: whole-file reads of regular files, new
// files flushed to the disk before they count, renames, and folder flushes. Failures say what and where.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SyncedFiles {
  public:
    enum class ReadStatus { Missing, Read, Failed };
    // A regular file of at most 64 MB, whole.
    static ReadStatus Read(const std::filesystem::path& path, std::string& text, std::string& problem);
    // Creates `path` (replacing whatever stands there) holding `data`, flushed to the disk.
    static bool Write(const std::filesystem::path& path, std::string_view data, std::string& error);
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::string& error);
    static bool SyncFolder(const std::filesystem::path& folder, std::string& error);
    // "<what> <path>: <the last system error>".
    static std::string Failure(const char* what, const std::filesystem::path& path);
};

}  // namespace engine
