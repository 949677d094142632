#pragma once
// Where a program's asset folder is, looked for in order: the folder an environment variable names, the
// installed layout beside the executable (<exe>/../share/<program>/assets), then the source tree a
// development build was made from — the last only for an executable that still lives in its build tree,
// so an installed or copied program never quietly reads a developer's checkout.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AssetsPlaces {
    std::string environmentVariable;     // "RAGFLING_ASSETS"
    std::string programName;             // the share folder's name
    std::filesystem::path buildTree;     // where a development build was configured
    std::filesystem::path sourceAssets;  // that build's assets folder
};

struct AssetsSearch {
    std::filesystem::path found;     // empty when no place holds a folder
    std::vector<std::string> tried;  // every place looked at, in order, for the error line
};

AssetsSearch FindAssets(const AssetsPlaces& places, const std::filesystem::path& executable);

// The running program's own file (from /proc/self/exe), or argv0 made absolute when that cannot be read.
std::filesystem::path ExecutablePath(const char* argv0);

}  // namespace engine
