#pragma once
// Enumerations read and written by member name. Declare the names once, next to the enum:
//
//   ENGINE_ENUM_NAMES(BodyType, {BodyType::Dynamic, "Dynamic"}, {BodyType::Kinematic, "Kinematic"})
//
// (at namespace scope, outside any namespace block or inside namespace engine).
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
struct EnumNames;  // specialised by ENGINE_ENUM_NAMES

template <class E>
concept NamedEnum = requires {
    EnumNames<E>::values;
};

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [value, text] : EnumNames<E>::values)
        if (name == text) return value;
    return std::nullopt;
}

template <NamedEnum E>
const char* EnumToName(E value) {
    for (const auto& [v, text] : EnumNames<E>::values)
        if (v == value) return text;
    return nullptr;
}

}  // namespace engine

#define ENGINE_ENUM_NAMES(Type, ...)                                            \
    template <>                                                                 \
    struct engine::EnumNames<Type> {                                            \
        static constexpr std::pair<Type, const char*> values[] = {__VA_ARGS__}; \
    };
