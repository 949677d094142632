/*
 * Turns a type and a path into a shared asset. LoadErased looks in the cache, then finds the
 * type's loader, lets Find pick the file by extension, runs the loader and stores the outcome,
 * good or bad. Loaders and cache live in one state object that all the functions share. Errors are
 * worded as what was expected, so a caller can put its own words in front.
 */
#include "engine/resources/Resources.h"

#include <sys/stat.h>
#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/OutsideJson.h"
#include "engine/core/TextFile.h"
#include "engine/resources/LoadContext.h"

namespace engine {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<const void>(const ResourceFile&, std::string&)> load;
};

struct CacheEntry {
    std::shared_ptr<const void> asset;
    std::string error;  // why the load failed (asset null)
    // A quiet failure leaves this false, so the first later Load of the same path still prints its
    // line.
    bool logged = false;
};

struct ResourceState {
    std::string root;
    std::map<std::type_index, LoaderEntry> loaders;
    std::map<std::pair<std::type_index, std::string>, CacheEntry> cache;

    ResourceState() {
        const char* env = std::getenv("RAGFLING_ASSETS");
        // A variable that is set but empty counts as unset.
        root = env && *env ? env : RAGFLING_DEFAULT_ASSETS;
    }
};

ResourceState& State() {
    static ResourceState state;  // loaders register from static initialisers, so built on first use
    return state;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

const std::string& Resources::AssetsRoot() {
    return State().root;
}

void Resources::SetAssetsRoot(std::string root) {
    ResourceState& s = State();
    s.root = std::move(root);
    // Entries are keyed without the root, so results from the old folder would be returned for the
    // new one.
    s.cache.clear();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= lets a trailing slash produce a last empty part: "a/" gives "a", then "" at start 2,
    // and is refused. Without the slash, start ends at size + 1 and the loop stops.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool Resources::Find(const std::string& resourcePath, const std::vector<std::string>& extensions,
                     ResourceFile& out, std::string& error) {
    if (!IsSafePath(resourcePath)) {
        error = "a resource path inside the assets folder (no leading '/', no '..', no empty part), not \"" +
                resourcePath + "\"";
        return false;
    }
    const std::string& root = AssetsRoot();
    for (const std::string& ext : extensions) {
        std::string path = root + "/" + resourcePath + ext;
        if (IsRegularFile(path)) {
            // The order of extensions decides: with .json before .png, a resource that has both
            // files resolves to the .json one.
            out = {resourcePath, std::move(path), resourcePath + ext};
            return true;
        }
    }
    std::string names;
    for (size_t i = 0; i < extensions.size(); ++i)
        names += (i == 0 ? "" : i + 1 == extensions.size() ? " or " : ", ") + resourcePath + extensions[i];
    error = names + " in " + root + " (resource \"" + resourcePath + "\"), found none";
    return false;
}

bool Resources::ReadJson(const ResourceFile& file, Json& out, std::string& error) {
    std::string text, problem;
    if (!TextFile::Read(file.path, text, problem)) {
        error = "a readable file " + file.path + " (" + problem + ")";
        return false;
    }
    if (!OutsideJson::Parse(text, out, problem)) {
        error = "valid JSON in " + file.name + " (" + problem + ")";
        return false;
    }
    return true;
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader) {
    ResourceState& s = State();
    s.loaders[type] = LoaderEntry{std::move(extensions), std::move(loader)};
    // Drops results of the replaced loader and also a remembered "none registered" failure, which
    // would otherwise keep hiding the new loader.
    std::erase_if(s.cache, [type](const auto& entry) { return entry.first.first == type; });
}

bool Resources::HasLoader(std::type_index type) {
    return State().loaders.count(type) != 0;
}

std::shared_ptr<const void> Resources::LoadErased(std::type_index type, const std::string& resourcePath,
                                                  std::string* quietError) {
    auto fail = [quietError](const std::string& error) {
        if (quietError)
            *quietError = error;
        else
            Log::Error("Resources: expected " + error);
    };
    ResourceState& s = State();
    ResourceFile file;
    std::string error;
    // Find is called here only for its message: it refuses the path before it looks at the empty
    // extension list.
    if (!IsSafePath(resourcePath)) {
        // Not cached: rejected paths may be built from outside input.
        Find(resourcePath, {}, file, error);
        fail(error);
        return nullptr;
    }
    auto key = std::make_pair(type, resourcePath);
    if (auto it = s.cache.find(key); it != s.cache.end()) {
        CacheEntry& entry = it->second;
        // A quiet caller gets the stored reason on each call, a logging caller only while no line
        // has been printed for it.
        if (!entry.asset && (quietError || !entry.logged)) {
            fail(entry.error);
            entry.logged = entry.logged || !quietError;
        }
        return entry.asset;
    }
    std::shared_ptr<const void> asset;
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        error = "a loader for the asset type of \"" + resourcePath + "\" (none registered)";
    } else if (Find(resourcePath, loader->second.extensions, file, error)) {
        // The loader may load other resources (nested templates): no iterator into the cache is held here.
        auto load = loader->second.load;
        // Runs through a copy of the function, which stays alive even if the loader's entry is
        // replaced during the call.
        asset = load(file, error);
        // A loader may return null without a reason; the message must not end up empty.
        if (!asset && error.empty()) error = "a loadable " + file.name;
    }
    if (!asset) fail(error);
    // Failures are stored as well, so a file added later is not seen until the cache is cleared or
    // the type's loader is registered again. Text a loader left in error despite succeeding is
    // dropped.
    s.cache[key] = CacheEntry{asset, asset ? std::string() : error, !asset && !quietError};
    return asset;
}

bool Resources::ReadRecord(const ResourceFile& file, const RecordType& type, void* fields,
                           std::string& error) {
    Json json;
    if (!ReadJson(file, json, error)) return false;
    LoadContext ctx(file.name);
    // Bad fields are reported one by one and keep their defaults; the rest of the record loads.
    type.ReadObject(fields, json, ctx);
    return true;
}

void Resources::ClearCache() {
    State().cache.clear();
}

}  // namespace engine
