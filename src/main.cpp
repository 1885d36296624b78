// The game's entry point: builds the runtime, opens the first scene, runs the frames.
#include <cstdio>
#include <string>

#include "platform/runtime.h"

int main(int argc, char** argv) {
    platform::Runtime runtime;
    int frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) frames = std::stoi(argv[++i]);
    }
    runtime.clock().SetFixedStep(frames >= 0);
    for (int f = 0; frames < 0 || f < frames; ++f) runtime.Frame();
    return 0;
}
