// The game's entry point: reads the command line, opens the window and the first scene,
// and runs frames until the run is over.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/runner.h"
#include "platform/scene/runtime.h"

int main(int argc, char** argv) {
    std::string error;
    std::optional<platform::RunOptions> options =
        platform::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "hollowmere: %s\n%s", error.c_str(), platform::RunUsage());
        return 64;
    }
    platform::Runtime runtime;
    platform::Runner runner(*options);
    if (!runner.Start()) return 1;
    while (runner.Step()) {
    }
    return runner.Finish();
}
