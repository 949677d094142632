#pragma once
// The exact readings of a value stored with another type than the one asked for: an integral float or a
// decimal integer text as an int, an int as a float when the float holds it exactly. Any other value has
// no reading in that type.
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class PreferenceConversion {
  public:
    static std::optional<int> IntFrom(double value);
    // Digits with an optional leading '-', nothing else.
    static std::optional<int> IntFrom(std::string_view decimal);
    static std::optional<float> FloatFrom(int value);

    static std::optional<int> AsInt(const PreferenceStore::Value& value);
    static std::optional<float> AsFloat(const PreferenceStore::Value& value);

    // "the float 120", "the string \"abc\"" (long texts shortened), for log lines.
    static std::string Describe(const PreferenceStore::Value& value);
    // A stored text as a log line quotes it: in double quotes, JSON-escaped, cut to its first
    // kQuotedLimit characters followed by "..." (a damaged value can be a megabyte long).
    static constexpr size_t kQuotedLimit = 40;
    static std::string Quoted(std::string_view text);
};

}  // namespace engine
