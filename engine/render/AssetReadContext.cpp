/*
 * Logs and counts the errors of one asset and parses its JSON text; ReadFile succeeds only if the
 * count stays at zero.
 */
#include "engine/render/AssetReadContext.h"

#include <fstream>

#include "engine/core/Log.h"

namespace engine {

void AssetReadContext::Error(const std::string& expected) {
    std::string where;
    // The keys "points" and "2" give "/points/2"; no keys means the root.
    for (const std::string& part : path_) where += "/" + part;
    Log::Error(file_ + " at " + (where.empty() ? "/" : where) + ": expected " + expected);
    ++errors_;
}

void AssetReadContext::DeferReference(const std::string& text, std::function<void(SceneObject*)> assign) {
    // The reference codec returns true after deferring, so this counted error is what makes
    // ReadFile fail.
    Error("a value (assets cannot refer to scene objects, got \"" + text + "\")");
    assign(nullptr);
}

bool AssetReadContext::ParseFile(const std::string& file, Json& out) {
    std::ifstream in(file);
    if (!in) {
        Log::Error(file + ": cannot open the file");
        return false;
    }
    // The last argument turns exceptions off; malformed text gives a discarded value instead.
    out = Json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        Log::Error(file + ": expected a JSON document");
        return false;
    }
    return true;
}

}  // namespace engine
