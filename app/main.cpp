#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
    long frames = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::stol(argv[++i]);
    }
    engine::Scene scene;
    for (long f = 0; f < frames; ++f) scene.RunFrame(1.0 / 60.0);
    return 0;
}
