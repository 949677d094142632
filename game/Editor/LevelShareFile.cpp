/*
 * Converts a shared level, with an optional winning move and difficulty, to JSON text and back.
 * Write nests the codec's template as an object, and Read hands that object back to the codec as
 * text. Read checks the outside text, then the header, the level and the optional parts, building
 * a local share that reaches the caller only when all of it has passed. The helpers read the proof
 * the same way, through a local copy.
 */
#include "game/Editor/LevelShareFile.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/OutsideJson.h"
#include "game/Editor/EditorLevelCodec.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

Json Point(engine::Vec2 v) {
    return Json::array({v.x, v.y});
}

// The output is written only on success. Limits are checked while the values are still doubles,
// because converting a double beyond float's range is undefined.
bool ReadPoint(const Json& j, engine::Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    const double x = j[0].get<double>(), y = j[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > EditorLimits::MaxX * 2 ||
        std::fabs(y) > EditorLimits::MaxY * 2)
        return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// A missing time is accepted and leaves the caller's default in place; one that is present must be
// a finite number from 0 to 60, both ends included.
bool ReadSeconds(const Json& proof, const char* key, float& out) {
    if (!proof.contains(key)) return true;
    const Json& j = proof[key];
    if (!j.is_number() || !std::isfinite(j.get<double>()) || j.get<double>() < 0 || j.get<double>() > 60)
        return false;
    out = j.get<float>();
    return true;
}

// A grab names an object below the level's root: letters, digits, '_' and '/', nothing that walks up.
bool PlainObjectPath(const std::string& path) {
    // "Arm/Hand_1" passes, while "/Arm", "Arm//Hand" and "../Arm" do not, the last because a dot
    // is not an allowed character. The unsigned char in the loop below matters, as isalnum is
    // undefined for negative values.
    if (path.empty() || path.size() > 64 || path.front() == '/' || path.find("//") != std::string::npos)
        return false;
    for (unsigned char c : path)
        if (!std::isalnum(c) && c != '_' && c != '/') return false;
    return true;
}

bool ReadProof(const Json& j, WinningFling& out, std::string& error) {
    // Set in advance as the message for a wrong overall shape; later checks replace it with a
    // narrower one. It is not cleared on success, so only the return value tells whether reading
    // worked.
    error = "proof: expected {\"grab\", \"press\", \"path\", \"settle\", \"seconds\", \"hold\", \"breakAt\"}";
    if (!j.is_object() || !j.contains("grab") || !j["grab"].is_string() || !j.contains("press") ||
        !j.contains("path") || !j["path"].is_array())
        return false;
    WinningFling fling;
    fling.grab = j["grab"].get<std::string>();
    // Here and below the comma operator stores the message and then returns false in one
    // statement.
    if (!PlainObjectPath(fling.grab))
        return error = "proof.grab: expected an object path in the level", false;
    if (!ReadPoint(j["press"], fling.press))
        return error = "proof.press: expected a point in the level", false;
    // The count is checked before the points are read, which bounds the work and the size of the
    // path.
    if (j["path"].empty() || j["path"].size() > LevelShareFile::MaxPathPoints)
        return error = "proof.path: expected 1 to 16 points", false;
    for (const Json& p : j["path"]) {
        engine::Vec2 v;
        if (!ReadPoint(p, v)) return error = "proof.path: expected points in the level", false;
        fling.path.push_back(v);
    }
    if (!ReadSeconds(j, "settle", fling.settle) || !ReadSeconds(j, "seconds", fling.seconds) ||
        !ReadSeconds(j, "hold", fling.hold) || !ReadSeconds(j, "breakAt", fling.breakAt))
        return error = "proof: expected times between 0 and 60 seconds", false;
    out = std::move(fling);
    return true;
}

}  // namespace

std::string LevelShareFile::Write(const LevelShare& share) {
    Json file = {{"format", Format}, {"version", Version}, {"name", share.level.name}};
    // Parsed back from the codec's text so the level is stored as a nested object and not as one
    // long quoted string.
    file["level"] = Json::parse(EditorLevelCodec::ToTemplate(share.level));
    if (share.proof) {
        const WinningFling& f = *share.proof;
        Json path = Json::array();
        for (engine::Vec2 p : f.path) path.push_back(Point(p));
        file["proof"] = {{"grab", f.grab},      {"press", Point(f.press)}, {"path", path},
                         {"settle", f.settle},  {"seconds", f.seconds},    {"hold", f.hold},
                         {"breakAt", f.breakAt}};
    }
    // A negative difficulty means it is not known, and the key is then left out.
    if (share.difficulty >= 0) file["difficulty"] = share.difficulty;
    return file.dump(1);
}

bool LevelShareFile::Read(const std::string& text, LevelShare& out, std::string& error) {
    // Runs on the raw text before parsing, so input the codec refuses does not reach the JSON
    // parser.
    if (!EditorLevelCodec::CheckOutsideText(text, error)) return false;
    Json file;
    if (!engine::OutsideJson::Parse(text, file, error)) return false;
    if (!file.is_object() || file.value("format", "") != std::string(Format))
        return error = "$.format: expected \"" + std::string(Format) + "\"", false;
    if (!file.contains("version") || !file["version"].is_number_integer() ||
        file["version"].get<int>() != Version)
        return error = "$.version: expected " + std::to_string(Version), false;
    if (!file.contains("level") || !file["level"].is_object())
        return error = "$.level: expected a level", false;
    LevelShare share;
    if (!EditorLevelCodec::FromTemplate(file["level"].dump(), share.level, error)) {
        error = "level: " + error;
        return false;
    }
    // A name at the top of the file replaces the one read with the level, after cleaning. If it is
    // missing or not a string, the level's own name stays.
    if (file.contains("name") && file["name"].is_string())
        share.level.name = EditorLevelCodec::CleanName(file["name"].get<std::string>());
    // The proof may be absent, but one that is present and malformed fails the whole read instead
    // of being dropped.
    if (file.contains("proof")) {
        WinningFling fling;
        if (!ReadProof(file["proof"], fling, error)) return false;
        share.proof = std::move(fling);
    }
    if (file.contains("difficulty")) {
        const Json& d = file["difficulty"];
        // The range test is negated as a whole, so NaN, for which both comparisons are false, is
        // refused too.
        if (!d.is_number() || !(d.get<double>() >= 0 && d.get<double>() <= 1))
            return error = "$.difficulty: expected a share between 0 and 1", false;
        share.difficulty = d.get<float>();
    }
    out = std::move(share);
    return true;
}

}  // namespace game
