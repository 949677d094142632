/*
 * Turns a map of typed settings into JSON text and back. Encode() writes one tagged entry per key
 * and picks number texts that the reader turns into the same value again. Decode() checks the
 * text, repairs bytes that are not UTF-8 and parses the result; an undamaged document is walked
 * directly, a damaged one is cut into members that are parsed one at a time. Both ways hand the
 * intact entries to Take(), which gets a typed value from ValueFrom() and either stores it or logs
 * why the entry is left out.
 */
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
#include "engine/core/OutsideJson.h"
#include "engine/prefs/PreferenceConversion.h"
#include "engine/prefs/PreferenceTextScan.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::string Quoted(std::string_view text) {
    // With the replace handler a byte that is not UTF-8 comes out as U+FFFD; the default strict
    // handler would throw, also while a log message quotes a key.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Compares bits because -0.0 == 0.0 holds, so == would accept a text that loses the sign.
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
    // The shortest text can look like an integer: 1.0f prints as "1" and becomes "1.0" below,
    // while "1e+10" already has an exponent.
    std::string text(buffer, end);
    // Without a point or exponent "-0" would read back as the integer 0.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// The parser keeps non-negative integers as unsigned and is_number_integer() is true for those
// too, so the unsigned case is tested first. With a 32-bit int, 2147483647 is accepted and
// 2147483648 gives nullopt instead of wrapping.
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

struct Reading {
    std::optional<PreferenceStore::Value> value;
    bool converted = false;  // held in another JSON type than its tag, read exactly
};

// {"int": 3} is read directly; {"int": 3.0} and {"int": "3"} go through the exact conversion and
// come back marked as converted. An integer beyond the int range is held neither as a float nor as
// a string, so it yields an empty Reading, as do an unknown tag and an object with two members.
Reading ValueFrom(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return {};
    const std::string& type = entry.begin().key();
    const Json& j = entry.begin().value();
    if (type == "int") {
        if (auto i = IntFrom(j)) return {*i};
        std::optional<int> exact;
        if (j.is_number_float()) exact = PreferenceConversion::IntFrom(j.get<double>());
        if (j.is_string())
            exact = PreferenceConversion::IntFrom(std::string_view(j.get_ref<const std::string&>()));
        if (exact) return {*exact, true};
    } else if (type == "float") {
        if (auto f = FloatFrom(j)) return {*f};
    } else if (type == "string") {
        if (j.is_string()) return {j.get<std::string>()};
    }
    return {};
}

std::string Abbreviated(const Json& j) {
    constexpr size_t kLimit = 60;
    std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() <= kLimit ? text : text.substr(0, kLimit) + "...";
}

// Adds one entry of the file, or says in one line why it is left out; false when it is.
bool Take(const std::string& key, const Json& entry, std::string_view source,
          PreferenceStore::Values& values) {
    Reading reading = ValueFrom(entry);
    if (!reading.value) {
        Log::Warning("Preferences: skipped key " + Quoted(key) + " in " + std::string(source) +
                     ": expected {\"int\": n}, {\"float\": x} or {\"string\": \"s\"}, found " +
                     Abbreviated(entry));
        return false;
    }
    if (reading.converted)
        Log::Warning("Preferences: key " + Quoted(key) + " in " + std::string(source) + " holds " +
                     Abbreviated(entry) + "; read it as " + PreferenceConversion::Describe(*reading.value));
    values.insert_or_assign(key, std::move(*reading.value));
    return true;
}

}  // namespace

std::string PreferenceFormat::Encode(const PreferenceStore::Values& values) {
    std::string out = "{";
    const char* separator = "\n";
    // The map is ordered by key, so equal contents give equal text. The separator goes before each
    // entry and changes after the first, which leaves no comma after the last one.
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
                              std::string& problem, bool& dropped) {
    // Reset here because Load() passes one flag for both the main file and the backup; a drop in
    // the first must not count against the second.
    dropped = false;
    problem = OutsideJson::ShapeProblem(text);
    if (!problem.empty()) return false;
    PreferenceTextScan::Repaired repaired = PreferenceTextScan::RepairUtf8(text);
    Json document;
    if (!OutsideJson::Parse(repaired.text, document, problem)) return false;
    if (!document.is_object()) {
        problem = std::string("expected a JSON object, found ") + document.type_name();
        return false;
    }
    // Cleared only once the document is known to be an object, so the failures above leave the
    // caller's values as they were.
    values.clear();
    if (repaired.damage.empty()) {
        // The |= still calls Take() after an entry was dropped; a short-circuiting || would stop
        // storing at that point.
        for (const auto& [key, entry] : document.items()) dropped |= !Take(key, entry, source, values);
        return true;
    }
    // Text that is not UTF-8 costs only the entries it stands in: the others are read one by one.
    for (const PreferenceTextScan::Member& member :
         PreferenceTextScan::TopLevelMembers(repaired.text, repaired.damage)) {
        Json one;
        // begin and end index the repaired text, which grows when one bad byte becomes the three
        // bytes of U+FFFD. The braces turn the member into an object of one key that can be parsed
        // alone.
        std::string memberText = "{" + repaired.text.substr(member.begin, member.end - member.begin) + "}";
        if (!OutsideJson::Parse(memberText, one, problem) || one.size() != 1) {
            problem = "an entry that reads on its own (" + problem + ")";
            return false;
        }
        const std::string& key = one.begin().key();
        // The repaired member parses, yet its key or value no longer matches what the file held,
        // so it is dropped rather than stored.
        if (member.damaged) {
            Log::Warning("Preferences: skipped key " + Quoted(key) + " in " + std::string(source) +
                         ": it holds bytes that are not UTF-8 text (shown as U+FFFD)");
            dropped = true;
        } else {
            dropped |= !Take(key, one.begin().value(), source, values);
        }
    }
    problem.clear();
    return true;
}

}  // namespace engine
