#pragma once
// The keys by name, as scripts write them: "left", "space", "f3".
#include <optional>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

const char* KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
