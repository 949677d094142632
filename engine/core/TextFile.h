#pragma once
// Reads files named from outside (command line, scripts, data folders): only readable regular files of a
// bounded size, so a folder, a pipe or a device gives a clear problem instead of an exception, a silent
// empty read or a read that never ends.
#include <cstddef>
#include <string>

namespace engine {

class TextFile {
  public:
    static constexpr size_t kMaxBytes = size_t{64} << 20;

    // The whole file; false with `problem` saying what is wrong with the file.
    static bool Read(const std::string& path, std::string& text, std::string& problem,
                     size_t maxBytes = kMaxBytes);
    // Whether Read could open the file, without reading it.
    static bool CheckReadable(const std::string& path, std::string& problem);
};

}  // namespace engine
