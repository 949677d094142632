/*
 * Logs mismatches between a data file's JSON and what its reader wanted, and counts them. Object,
 * AnyObject, Array and Check return false when their own condition fails, so the caller can skip
 * that value and read on.
 */
#include "engine/anim/JsonReader.h"

#include "engine/core/Log.h"

namespace engine {

// With "bones" and "0" pushed, the path reads /bones/0; with nothing pushed it reads /.
void JsonReader::Error(const std::string& expected) {
    std::string where;
    for (const std::string& segment : path_) where += "/" + segment;
    Log::Error(file_ + ": at " + (where.empty() ? "/" : where) + ": expected " + expected);
    ++errors_;
}

void JsonReader::DeferReference(const std::string&, std::function<void(SceneObject*)>) {
    Error("a plain value (data files hold no object references)");
}

// An unknown key counts as an error but the result stays true, so the known members still get
// read; only a non-object gives false.
bool JsonReader::Object(const Json& j, std::initializer_list<const char*> known) {
    if (!j.is_object()) return Error("an object"), false;
    for (const auto& [key, value] : j.items()) {
        bool isKnown = false;
        for (const char* k : known) isKnown = isKnown || key == k;
        if (isKnown) continue;
        std::string names;
        for (const char* k : known) names += (names.empty() ? "\"" : ", \"") + std::string(k) + "\"";
        PathScope scope(*this, key);
        Error("one of the keys " + names);
    }
    return true;
}

bool JsonReader::AnyObject(const Json& j) {
    if (!j.is_object()) return Error("an object"), false;
    return true;
}

bool JsonReader::Array(const Json& j) {
    if (!j.is_array()) return Error("a list"), false;
    return true;
}

bool JsonReader::Check(bool condition, const char* key, const std::string& expected) {
    if (condition) return true;
    PathScope scope(*this, key);
    Error(expected);
    return false;
}

}  // namespace engine
