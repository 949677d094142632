/*
 * Turns settings values and whole preference stores into short text for comparison in tests. The
 * list overloads of Render build on the same forms as the single values, and Dump adds the stored
 * type, so values that look alike but differ in type stay apart.
 */
#pragma once
// Settings and store contents as short text, so a table can say what it expects in one string.
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/EnumNames.h"

namespace game::test {

inline std::string Render(bool v) {
    return v ? "true" : "false";
}
inline std::string Render(int v) {
    return std::to_string(v);
}
inline std::string Render(float v) {
    std::ostringstream out;
    // Default stream formatting keeps six significant digits and drops trailing zeros: 1.0f gives
    // "1" and 2.5f gives "2.5".
    out << v;
    return out.str();
}
inline std::string Render(const std::vector<int>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + std::to_string(list[i]);
    return out + "]";
}
// Elements are quoted, so an empty string or one with a comma remains visible: {"a|b", ""} gives
// ["a|b",""].
inline std::string Render(const std::vector<std::string>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? ",\"" : "\"") + list[i] + "\"";
    return out + "]";
}
template <engine::NamedEnum E>
inline std::string Render(E v) {
    return engine::EnumToName(v);
}
// Has to follow the single-value overload, which lookup would not find later for enums from
// another namespace.
template <engine::NamedEnum E>
inline std::string Render(const std::vector<E>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + Render(list[i]);
    return out + "]";
}

inline std::string Dump(const engine::PreferenceStore::Values& values) {
    std::string out;
    for (const auto& [key, value] : values) {
        out += key + "=";
        if (auto* i = std::get_if<int>(&value))
            out += "int " + std::to_string(*i);
        else if (auto* f = std::get_if<float>(&value))
            out += "float " + Render(*f);
        else
            out += "string \"" + std::get<std::string>(value) + "\"";
        out += "\n";
    }
    return out;
}

inline std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace game::test
