/*
 * Checks JSON members against a type and a range and copies the good ones into the caller's
 * variables. An absent member leaves its variable as it was, so callers put defaults there first;
 * a bad one also leaves it alone and goes to Fail with its dotted path. Reading carries on after a
 * problem, so ok() gives its full answer once all reads are done.
 */
#include "engine/sdk/SandboxReader.h"

#include <cstdio>

namespace engine::sdk {
namespace {

// Ten significant digits keep messages short: 0.1 prints as 0.1 and 31536000 in full. The longest
// result, with sign, point and exponent, fits in the 32 characters.
std::string NumberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

}  // namespace

void SandboxReader::Fail(const std::string& path, std::string_view expected) {
    // A non-empty error_ doubles as the failed flag that ok() tests, so later problems are dropped
    // here.
    if (!error_.empty()) return;
    error_ = origin_ + ": " + (path.empty() ? std::string("top level") : path) + ": expected " +
             std::string(expected);
}

void SandboxReader::Number(const nlohmann::ordered_json& object, const std::string& path, const char* key,
                           double& out, double min, double max) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_number() || it->get<double>() < min || it->get<double>() > max) {
        // The default bounds of -1e300 and 1e300 stand for no bound in the message: min 0 with the
        // default max gives "a number of at least 0".
        Fail(Join(path, key), min > -1e300 && max < 1e300
                                  ? "a number from " + NumberText(min) + " to " + NumberText(max)
                                  : (min > -1e300 ? "a number of at least " + NumberText(min) : "a number"));
        return;
    }
    out = it->get<double>();
}

// A value written as 3.0 is stored as floating point and fails here. The unsigned test comes first
// because is_number_integer is true for unsigned values too; 4294967297 is refused instead of
// being narrowed to 1.
void SandboxReader::Integer(const nlohmann::ordered_json& object, const std::string& path, const char* key,
                            int& out, int min, int max) {
    auto it = object.find(key);
    if (it == object.end()) return;
    // Unsigned values past the signed range stay out of range rather than wrapping round.
    bool inRange = it->is_number_unsigned()  ? it->get<uint64_t>() <= static_cast<uint64_t>(max)
                   : it->is_number_integer() ? it->get<int64_t>() >= min && it->get<int64_t>() <= max
                                             : false;
    if (!inRange)
        return Fail(Join(path, key),
                    "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    out = static_cast<int>(it->get<int64_t>());
}

void SandboxReader::Boolean(const nlohmann::ordered_json& object, const std::string& path, const char* key,
                            bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_boolean()) return Fail(Join(path, key), "true or false");
    out = it->get<bool>();
}

void SandboxReader::Text(const nlohmann::ordered_json& object, const std::string& path, const char* key,
                         std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_string()) return Fail(Join(path, key), "a text");
    out = it->get<std::string>();
}

void SandboxReader::Range(const nlohmann::ordered_json& object, const std::string& path, const char* key,
                          double& min, double& max, double lowest, double highest) {
    auto it = object.find(key);
    if (it == object.end()) return;
    auto within = [&](const nlohmann::ordered_json& v) {
        return v.is_number() && v.get<double>() >= lowest && v.get<double>() <= highest;
    };
    if (within(*it)) {
        min = max = it->get<double>();
        return;
    }
    // The size is checked before the elements are indexed, and both outputs are written only after
    // the whole pair passes. With limits 0 to 10, a plain 2 sets both to 2, [1, 3] sets 1 and 3,
    // and [3, 1] fails.
    if (it->is_array() && it->size() == 2 && within((*it)[0]) && within((*it)[1]) &&
        (*it)[0].get<double>() <= (*it)[1].get<double>()) {
        min = (*it)[0].get<double>();
        max = (*it)[1].get<double>();
        return;
    }
    Fail(Join(path, key), "a number or [min, max] with min <= max, both from " + NumberText(lowest) + " to " +
                              NumberText(highest));
}

// The pointer leads into the caller's document, so it holds only while that document lives
// unchanged.
const nlohmann::ordered_json* SandboxReader::Object(const nlohmann::ordered_json& object,
                                                    const std::string& path, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_object()) {
        Fail(Join(path, key), "an object");
        return nullptr;
    }
    return &*it;
}

void SandboxReader::RejectUnknown(const nlohmann::ordered_json& object, const std::string& path,
                                  std::initializer_list<std::string_view> known) {
    // ordered_json keeps document order, so the first unknown name in the text is the one
    // reported. it.key() throws for values that are not object members, so `object` has to be a
    // JSON object.
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool found = false;
        for (std::string_view k : known) found = found || k == it.key();
        if (!found) Fail(Join(path, it.key()), "one of the known settings (this name is not one)");
    }
}

}  // namespace engine::sdk
