// The command-line runner: which scene to open, how many frames to run, scripted taps and a
// screenshot of the last frame. A run with a frame count is fixed-step and reproducible; a
// run without one goes on at 60 frames a second until the game asks to quit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace platform {

struct MonkeyLeg;

struct RunOptions {
    struct Tap {
        Vec2 fromTopLeft{0};  // pixels, as people read screenshots
        int frame = 0;        // pressed in this frame, released two frames later
    };
    std::string scene = "Boot Scene";  // the stores and the audio manager first, then the game
    int frames = -1;  // -1: until quit
    std::string screenshot;
    int width = 1280, height = 720;
    std::vector<Tap> taps;
    bool stats = false;  // the developer overlay
    int samples = -1;  // multisampling of the window; -1: as the platform suits (see Window)
    std::string record;  // writes the run's input here (see InputTape)
    std::string replay;  // plays this tape instead of live input; runs as many frames as it lasted
    bool windowless = false;  // no window and no drawing: a replay or monkey run that looks for faults only
    bool monkey = false;
    std::uint32_t monkeySeed = 0;  // random input through every scene (see Monkey)
};

// Reads the arguments after the program name; nothing (and a message in `error`) if they
// do not make sense.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error);
const char* RunUsage();

// Runs the game one frame per Step(), so a host with its own loop can drive it.
class Runner {
public:
    explicit Runner(RunOptions options);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Where `--monkey` goes (see MonkeyLeg); without legs, to every scene in turn.
    void SetMonkeyLegs(std::vector<MonkeyLeg> legs);
    // Prefabs (resource paths) the first scene places from code, read ahead with the scene's
    // own files while the window opens (see ReadAhead).
    void ReadAheadToo(std::vector<std::string> prefabs) { readAheadPrefabs_ = std::move(prefabs); }
    // Opens the window (unless windowless) and the scene; false if there is no window.
    bool Start();
    // Runs one frame; false once the run is over.
    bool Step();
    // Writes the screenshot if one was asked for; the process's exit status.
    int Finish();
    // Start() must have succeeded. Runs frames until the run is over and returns Finish().
    // In the browser the page's animation frames drive Step() instead, and this never
    // returns: the runner and everything on the caller's stack stay alive for the page's life.
    int RunToEnd();

private:
    std::vector<std::string> FirstSceneFiles() const;
    void FeedTaps(int frame);
    void FeedMonkey();
    void ResizeScreen(int width, int height);
    void NextLeg();
    void NoteLegStep(const std::string& step);
    void TakeLegStep(const std::string& step);
    void Pace();

    RunOptions options_;
    struct Script;
    std::unique_ptr<Script> script_;
    struct Tapes;
    std::unique_ptr<Tapes> tapes_;
    int frame_ = 0;
    double frameStart_ = 0;
    std::vector<std::string> readAheadPrefabs_;
};

}  // namespace platform
