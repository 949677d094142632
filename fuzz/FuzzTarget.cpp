/*
 * Holds the list of fuzz targets, filled by static initialisers before main, and the one-time
 * setup they share.
 */
#include "fuzz/FuzzTarget.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace fuzz {

namespace {
std::vector<Target>& Registry() {
    // Created on first use, so targets can register from other files whatever order their static
    // initialisers run in.
    static std::vector<Target> targets;
    return targets;
}
}  // namespace

bool Register(const char* name, TargetFunction run) {
    Registry().push_back({name, run});
    return true;
}

const std::vector<Target>& Targets() {
    return Registry();
}

void SetUpOnce() {
    static const bool done = [] {
        engine::Log::SetQuiet(true);
        engine::Random::SetSeed(1);
        return true;
    }();
    (void)done;
}

}  // namespace fuzz
