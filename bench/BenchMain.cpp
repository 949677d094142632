// The benchmarks' main: levels send analytics events and may save settings, so the run gets a throw-away
// data folder instead of the working directory.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/ScratchFolder.h"

int main(int argc, char** argv) {
    engine::ScratchFolder data("ragfling-bench");
    engine::Application::SetPersistentDataPath(data.path().string());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
