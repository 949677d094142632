/*
 * Gathers the names each template or level file mentions, directly or through the templates it
 * pulls in, and turns them into a list of levels per trap. TemplateReader does the reading and
 * caching; Of first collects names to ignore from the framework templates, then seeds the traps
 * from the asset folders, then adds the levels. Report judges and prints the list Of returns.
 */
#include "tools/levelcheck/TrapCoverage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/resources/Resources.h"

namespace levelcheck {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Engine pieces every kind of object is made of: they say nothing of which trap a level uses.
const std::set<std::string> EngineTypes = {
    "AudioSource",    "BoxCollider2D",     "CapsuleCollider2D", "CircleCollider2D",       "HingeJoint2D",
    "LineRenderer",   "ParticleEffect",    "PolygonCollider2D", "LayerCollisionSettings", "RigidBody2D",
    "SpriteRenderer", "SkeletonAnimation", "TweenAnimation"};
// The level's own machinery, in every level.
const std::set<std::string> FrameworkTypes = {"LevelContent", "HandTutorial"};
// Whatever these contain, nested templates included, is left out of the trap components.
const char* const FrameworkTemplates[] = {"Prefabs/Ragdoll", "Prefabs/Drag", "Prefabs/Backdrop"};

// Reads each file once and keeps its names. The returned references stay valid while the reader
// lives, because a std::map does not move its entries when others are added.
class TemplateReader {
  public:
    // Template paths and component types in the file, templates expanded.
    const std::set<std::string>& Names(const std::string& path) {
        auto found = cache_.find(path);
        if (found != cache_.end()) return found->second;
        // The empty entry goes in before the file is read, so a template that leads back to itself
        // finds it in the cache and the recursion ends.
        std::set<std::string>& names = cache_[path];
        std::ifstream in(fs::path(engine::Resources::AssetsRoot()) / (path + ".json"));
        // Parsing without exceptions: a missing or malformed file comes back discarded and is
        // cached as an empty set.
        Json root = Json::parse(in, nullptr, false);
        // Gathered apart from the cache entry: with a template that names itself, Expand would
        // otherwise insert a set's own range into itself.
        std::set<std::string> gathered;
        if (!root.is_discarded()) Walk(root, gathered);
        names = std::move(gathered);
        return names;
    }

  private:
    void Walk(const Json& node, std::set<std::string>& into) {
        if (node.is_object()) {
            for (auto it = node.begin(); it != node.end(); ++it) {
                if (it.key() == "type" && it->is_string()) into.insert(it->get<std::string>());
                // Strings under any key are tried as template paths, which is how a path held in a
                // component's field is found.
                if (it->is_string())
                    Expand(it->get<std::string>(), into);
                else
                    Walk(*it, into);
            }
        } else if (node.is_array()) {
            for (const Json& item : node) Walk(item, into);
        } else if (node.is_string()) {
            Expand(node.get<std::string>(), into);
        }
    }

    void Expand(const std::string& value, std::set<std::string>& into) {
        // A path already in this set has had its contents merged or is being expanded, so it is
        // not followed again.
        if (!value.starts_with("Prefabs/") || into.contains(value)) return;
        into.insert(value);
        const std::set<std::string>& inner = Names(value);
        into.insert(inner.begin(), inner.end());
    }

    std::map<std::string, std::set<std::string>> cache_;
};

bool IsTrapTemplate(const std::string& name) {
    return name.starts_with("Prefabs/Traps/") || name.starts_with("Prefabs/Hazards/");
}

}  // namespace

std::vector<TrapUse> TrapCoverage::Of(const std::vector<int>& levels) {
    TemplateReader reader;
    std::set<std::string> framework = FrameworkTypes;
    for (const char* path : FrameworkTemplates) {
        const std::set<std::string>& names = reader.Names(path);
        framework.insert(names.begin(), names.end());
    }
    // A template counts by its folder, a component by not being known: "Prefabs/Drag" and
    // "HingeJoint2D" are no traps, while "TrapBoom" is one unless a framework template holds it.
    auto isTrap = [&](const std::string& name) {
        if (name.starts_with("Prefabs/")) return IsTrapTemplate(name);
        return !EngineTypes.contains(name) && !framework.contains(name);
    };

    // Every trap template in the assets, and what the levels themselves put to use.
    std::map<std::string, std::vector<int>> uses;
    // With the error code, a folder that cannot be opened gives an empty listing instead of an
    // exception.
    std::error_code ec;
    for (const char* folder : {"Prefabs/Traps", "Prefabs/Hazards"})
        for (const fs::directory_entry& entry :
             fs::directory_iterator(fs::path(engine::Resources::AssetsRoot()) / folder, ec))
            if (entry.path().extension() == ".json") {
                const std::string path = std::string(folder) + "/" + entry.path().stem().string();
                // Indexing alone creates the entry, so a trap that no level uses is still
                // reported, with zero levels.
                uses[path];
                for (const std::string& name : reader.Names(path))
                    if (isTrap(name)) uses[name];
            }
    for (int level : levels)
        for (const std::string& name : reader.Names("Level/lv" + std::to_string(level))) {
            if (!isTrap(name)) continue;
            // The entry is made before the level number is tested: a trap component seen only in
            // level 5 appears with an empty list and fails the report. Names come from a set, so a
            // level adds itself once however many copies of the trap it holds.
            std::vector<int>& at = uses[name];
            if (level > After) at.push_back(level);
        }

    std::vector<TrapUse> result;
    for (auto& [name, at] : uses) result.push_back({name, at});
    return result;
}

bool TrapCoverage::Report(const std::vector<TrapUse>& uses) {
    bool enough = true;
    std::printf("trap coverage (levels after %d using each trap, at least %d):\n", After, Least);
    for (const TrapUse& use : uses) {
        const bool ok = static_cast<int>(use.levels.size()) >= Least;
        // Keeps going after a failure so that the remaining traps are printed too.
        enough = enough && ok;
        std::string some;
        for (size_t i = 0; i < use.levels.size() && i < 8; ++i) some += " " + std::to_string(use.levels[i]);
        if (use.levels.size() > 8) some += " ...";
        std::printf("  %-4s %-34s %3zu:%s\n", ok ? "ok" : "FEW", use.name.c_str(), use.levels.size(),
                    some.c_str());
    }
    return enough;
}

}  // namespace levelcheck
