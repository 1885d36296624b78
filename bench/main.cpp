// The benchmark binary's entry point; the benchmarks live beside it, one file per area. The
// run ends with the figures the benchmarks reported, one readable line each.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <string>

#include "figures.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string filter;  // passed on to a baseline's run (see figures.h)
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_filter=", 0) == 0) filter = argv[i] + 19;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::PrintFigures(filter);
    return 0;
}
