// The entry point libFuzzer calls: the one target linked into this program.
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::TargetFunction run = [] {
        if (fuzz::Targets().size() != 1) {
            std::fprintf(stderr, "fuzz: expected one target in this program, found %zu\n",
                         fuzz::Targets().size());
            std::abort();
        }
        fuzz::SetUpOnce();
        return fuzz::Targets().front().run;
    }();
    return run(data, size);
}
