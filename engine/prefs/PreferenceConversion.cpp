/*
 * Converts stored preference values between number types only when nothing is lost, giving an
 * empty result otherwise, and words values for messages. AsInt and AsFloat pick the conversion by
 * the type held; strings can become ints but not floats.
 */
#include "engine/prefs/PreferenceConversion.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

std::optional<int> PreferenceConversion::IntFrom(double value) {
    if (!std::isfinite(value) || value != std::trunc(value)) return std::nullopt;
    // Both limits are exact as doubles. Checking first matters, since casting an out-of-range
    // double is undefined.
    if (value < -2147483648.0 || value > 2147483647.0) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> PreferenceConversion::IntFrom(std::string_view decimal) {
    // Refuses "" and a lone "-". from_chars takes no plus sign or leading space, and the end check
    // below refuses trailing text such as "12x".
    const size_t digitsFrom = !decimal.empty() && decimal.front() == '-' ? 1 : 0;
    if (decimal.size() == digitsFrom) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    if (ec != std::errc() || end != decimal.data() + decimal.size()) return std::nullopt;
    return value;
}

std::optional<float> PreferenceConversion::FloatFrom(int value) {
    const float f = static_cast<float>(value);
    // Compared as doubles, which hold both sides exactly: 16777217 becomes 16777216 as a float and
    // is refused.
    if (static_cast<double>(f) != static_cast<double>(value)) return std::nullopt;
    return f;
}

std::optional<int> PreferenceConversion::AsInt(const PreferenceStore::Value& value) {
    if (const float* f = std::get_if<float>(&value)) return IntFrom(static_cast<double>(*f));
    if (const std::string* s = std::get_if<std::string>(&value)) return IntFrom(std::string_view(*s));
    return std::get<int>(value);
}

std::optional<float> PreferenceConversion::AsFloat(const PreferenceStore::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return FloatFrom(*i);
    if (const float* f = std::get_if<float>(&value)) return *f;
    return std::nullopt;
}

std::string PreferenceConversion::Describe(const PreferenceStore::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return "the int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buffer[32];
        // Writes the shortest digits that read back as the same float, without a terminating null.
        auto end = std::to_chars(buffer, buffer + sizeof buffer, *f).ptr;
        return "the float " + std::string(buffer, end);
    }
    return "the string " + Quoted(std::get<std::string>(value));
}

std::string PreferenceConversion::Quoted(std::string_view text) {
    std::string shown =
        text.size() <= kQuotedLimit ? std::string(text) : std::string(text.substr(0, kQuotedLimit)) + "...";
    // The cut counts bytes and may split a UTF-8 character; the replace handler substitutes the
    // broken part where dump would otherwise throw.
    return nlohmann::json(shown).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
