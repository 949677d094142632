#include "engine/prefs/PreferenceFormat.h"

#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::string Quoted(std::string_view text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// The reader goes through double; decimal → double → float can round differently from decimal → float,
// so the shortest float text is checked and, if it fails, the exact double text is written instead.
std::string FloatText(float value) {
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double readBack = 0;
    std::from_chars(buffer, end, readBack);
    if (!SameBits(static_cast<float>(readBack), value))
        end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value)).ptr;
    std::string text(buffer, end);
    // Without a point or exponent "-0" would read back as the integer 0.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::optional<int> IntFrom(const Json& j) {
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else if (j.is_number_integer()) {
        int64_t i = j.get<int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<float> FloatFrom(const Json& j) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    if (!j.is_number()) return std::nullopt;
    // Past the midpoint between the largest float and 2^128 a value would round to infinity.
    static const double kLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    double d = j.get<double>();
    if (!(std::fabs(d) < kLimit)) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<PreferenceStore::Value> ValueFrom(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& type = entry.begin().key();
    const Json& j = entry.begin().value();
    if (type == "int") {
        if (auto i = IntFrom(j)) return *i;
    } else if (type == "float") {
        if (auto f = FloatFrom(j)) return *f;
    } else if (type == "string") {
        if (j.is_string()) return j.get<std::string>();
    }
    return std::nullopt;
}

std::string Abbreviated(const Json& j) {
    constexpr size_t kLimit = 60;
    std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() <= kLimit ? text : text.substr(0, kLimit) + "...";
}

}  // namespace

std::string PreferenceFormat::Encode(const PreferenceStore::Values& values) {
    std::string out = "{";
    const char* separator = "\n";
    for (const auto& [key, value] : values) {
        out += separator;
        separator = ",\n";
        out += "  ";
        out += Quoted(key);
        if (const int* i = std::get_if<int>(&value)) {
            out += ": {\"int\": " + std::to_string(*i) + "}";
        } else if (const float* f = std::get_if<float>(&value)) {
            out += ": {\"float\": " + FloatText(*f) + "}";
        } else {
            out += ": {\"string\": " + Quoted(std::get<std::string>(value)) + "}";
        }
    }
    out += values.empty() ? "}\n" : "\n}\n";
    return out;
}

bool PreferenceFormat::Decode(std::string_view text, std::string_view source, PreferenceStore::Values& values,
                              std::string& problem) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        problem = error.what();
        return false;
    }
    if (!document.is_object()) {
        problem = std::string("expected a JSON object, found ") + document.type_name();
        return false;
    }
    values.clear();
    for (const auto& [key, entry] : document.items()) {
        if (auto value = ValueFrom(entry)) {
            values.emplace(key, std::move(*value));
        } else {
            Log::Warning("Preferences: skipped key " + Quoted(key) + " in " + std::string(source) +
                         ": expected {\"int\": n}, {\"float\": x} or {\"string\": \"s\"}, found " +
                         Abbreviated(entry));
        }
    }
    return true;
}

}  // namespace engine
