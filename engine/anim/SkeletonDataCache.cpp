/*
 * Keeps one shared, read-only SkeletonData for each resolved file in a map that a mutex guards.
 * Load resolves the resource path, looks the file up under the lock and, on a miss, parses it and
 * stores the outcome.
 */
#include "engine/anim/SkeletonDataCache.h"

#include <fstream>
#include <mutex>
#include <unordered_map>

#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/render/AssetFiles.h"

namespace engine {

namespace {

struct Cache {
    std::mutex mutex;
    // By file rather than resource path, so a changed asset folder never serves another folder's data.
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> loaded;
};

// A function-local static is built on first use, so calls from other static initialisers find it
// ready.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::shared_ptr<const SkeletonData> ReadFile(const std::string& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(file + ": expected a skeleton data file, but it cannot be opened");
        return nullptr;
    }
    Json json;
    try {
        json = Json::parse(in);
    } catch (const Json::exception& e) {
        Log::Error(file + ": expected valid JSON (" + e.what() + ")");
        return nullptr;
    }
    JsonReader reader(file);
    return ReadSkeletonData(json, path, reader);
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache::Load(const std::string& path) {
    std::optional<std::string> file = AssetFiles::Resolve(path, ".json");
    Cache& cache = TheCache();
    // The lock is held while parsing, so a second thread asking for the same file waits and gets
    // the stored result. Parsing must not call Load again, because std::mutex is not recursive.
    std::lock_guard lock(cache.mutex);
    const std::string key = file ? *file : "unsafe path: " + path;
    auto it = cache.loaded.find(key);
    if (it != cache.loaded.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (file)
        data = ReadFile(*file, path);
    else
        Log::Error("Skeleton data \"" + path +
                   "\": expected a resource path inside the assets folder, such as "
                   "\"Skeletons/Head\"");
    // Null is stored as well, so a failed file is neither read nor reported again until Clear.
    cache.loaded.emplace(key, data);
    return data;
}

void SkeletonDataCache::Clear() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.loaded.clear();
}

}  // namespace engine
