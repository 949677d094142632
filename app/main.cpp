#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::stol(argv[++i]);
    }
    engine::Log::Info("ragfling starting");
    (void)frames;
    return 0;
}
