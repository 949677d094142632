#pragma once
// A fuzz target: one function taking arbitrary bytes, which must never crash, hang or trip a sanitizer.
// Each target file defines one with RAGFLING_FUZZ_TARGET(name) { ... return 0; }. The libFuzzer build links
// one target per program; the normal test suite links them all and replays the inputs kept in
// fuzz/corpus/<name>/ and fuzz/crashes/<name>/.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using TargetFunction = int (*)(const uint8_t* data, size_t size);

struct Target {
    std::string name;
    TargetFunction run;
};

bool Register(const char* name, TargetFunction run);
const std::vector<Target>& Targets();

// Once per program: quiet log, fixed seed, the game's assets.
void SetUpOnce();

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

#define RAGFLING_FUZZ_TARGET(name)                                                                       \
    static int name##FuzzTarget(const uint8_t* data, size_t size);                                       \
    [[maybe_unused]] static const bool name##FuzzRegistered = ::fuzz::Register(#name, name##FuzzTarget); \
    static int name##FuzzTarget(const uint8_t* data, size_t size)
