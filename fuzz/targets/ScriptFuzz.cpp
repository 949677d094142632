// Timed input scripts: any text parses to commands or gives one error line.
#include <cstdlib>

#include "engine/script/Script.h"
#include "fuzz/FuzzTarget.h"

RAGFLING_FUZZ_TARGET(script) {
    std::string error;
    std::optional<engine::Script> script = engine::Script::Parse(std::string(fuzz::Text(data, size)), error);
    if (!script && error.empty()) std::abort();
    return 0;
}
