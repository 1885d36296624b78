// The benchmark binary's entry point; the benchmarks live beside it, one file per area. The
// run ends with the figures the benchmarks reported, one readable line each.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include "figures.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::PrintFigures();
    return 0;
}
