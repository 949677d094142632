/*
 * Picks an asset folder by testing candidate places in a fixed order and stopping at the first
 * that is a directory. Each place tested is also logged with a label, so a failed search can say
 * where it looked.
 */
#include "engine/platform/AssetsSearch.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Whether `path` lies inside `folder` (both made canonical where they exist).
bool IsInside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    fs::path f = fs::weakly_canonical(folder, ec);
    if (ec || f.empty()) return false;
    // Compares whole path components, so /src/build2 is not inside /src/build. The folder contains
    // the path when all of its components were matched.
    auto [fEnd, pIt] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return fEnd == f.end();
}

}  // namespace

AssetsSearch FindAssets(const AssetsPlaces& places, const fs::path& executable) {
    AssetsSearch search;
    auto consider = [&search](const fs::path& candidate, const std::string& label) {
        search.tried.push_back(candidate.string() + " (" + label + ")");
        if (IsFolder(candidate)) search.found = candidate;
        return !search.found.empty();
    };
    // An empty variable counts as unset, and one naming no folder does not end the search.
    if (const char* env = std::getenv(places.environmentVariable.c_str()); env && *env) {
        if (consider(env, "$" + places.environmentVariable)) return search;
    }
    // For /opt/bin/game and the program name "game" this gives /opt/share/game/assets.
    fs::path installed =
        (executable.parent_path() / ".." / "share" / places.programName / "assets").lexically_normal();
    if (consider(installed, "beside the program")) return search;
    if (!places.buildTree.empty() && IsInside(executable, places.buildTree))
        consider(places.sourceAssets, "the development tree");
    return search;
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    return fs::absolute(argv0 ? argv0 : "", ec);
}

}  // namespace engine
