/*
 * Translates both ways through one table indexed by the Key value, so names must stand in the
 * enum's order.
 */
#include "engine/input/KeyName.h"

namespace engine {
namespace {

constexpr const char* Names[] = {"left", "right", "up", "down", "a", "d", "w", "s", "space", "escape", "f3"};
// Catches a missing name, but not two names swapped.
static_assert(std::size(Names) == static_cast<size_t>(Key::Count), "one name per key");

}  // namespace

const char* KeyName(Key key) {
    const auto i = static_cast<size_t>(key);
    return i < std::size(Names) ? Names[i] : "";
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(Names); ++i)
        if (name == Names[i]) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
