#pragma once
// Where a test writes a picture for a person to look at: $RAGFLING_LOOK_DIR when it is set (the folder is
// made), otherwise a scratch folder of this test run that is removed when the run ends, so no test leaves
// a picture behind under a fixed name.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/ScratchFolder.h"

namespace engine::test {

inline std::filesystem::path LookFile(const std::string& name) {
    if (const char* dir = std::getenv("RAGFLING_LOOK_DIR"); dir && *dir) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        return std::filesystem::path(dir) / name;
    }
    static ScratchFolder scratch("look");
    return scratch / name;
}

}  // namespace engine::test
