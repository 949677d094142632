#include "engine/anim/SkeletonDataCache.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct Cache {
    std::mutex mutex;
    std::string root = RAGFLING_DEFAULT_ASSETS;
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> loaded;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Resource paths come from data files, so they must stay inside the assets folder.
bool IsSafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

std::shared_ptr<const SkeletonData> ReadFile(const std::string& root, const std::string& path) {
    if (!IsSafeResourcePath(path)) {
        Log::Error("Skeleton data \"" + path +
                   "\": expected a resource path inside the assets folder, such as "
                   "\"Skeletons/Head\"");
        return nullptr;
    }
    std::string file = root + "/" + path + ".json";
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
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto it = cache.loaded.find(path);
    if (it != cache.loaded.end()) return it->second;
    auto data = ReadFile(cache.root, path);
    cache.loaded.emplace(path, data);
    return data;
}

void SkeletonDataCache::SetAssetRoot(std::string root) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.root = std::move(root);
    cache.loaded.clear();
}

const std::string& SkeletonDataCache::assetRoot() {
    return TheCache().root;
}

void SkeletonDataCache::Clear() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.loaded.clear();
}

}  // namespace engine
