// Recorded input: every raw event of a run with the frame it counted for, and the screen
// sizes the run asked for, so that a run is replayed frame for frame (in fixed-step time).
// The file is text, one entry a line, positions as hexadecimal floats so they come back exact:
//   hollowmere-input 1
//   <frame> <fdown|fmove|fup|mdown|mup|mmove|kdown|kup> <finger or key> <x> <y>
//   <frame> resize <width> <height>
//   <frame> scene <name>             a scene the run asked for (the monkey goes through them all)
//   end <frames>
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace platform {

struct InputTape {
    struct Entry {
        int frame = 0;
        bool resize = false;
        InputEvent event;
        int width = 0, height = 0;
        std::string scene;  // set for a scene change
    };
    std::vector<Entry> entries;  // in the order they happened
    int endFrame = -1;           // frames the recorded run lasted; -1 if it never finished

    // Nothing, and a message, for a file that is missing or not a tape.
    static std::optional<InputTape> Load(const std::string& path, std::string& error);
};

// Writes a tape as the run goes, one line at a time, so a run that crashes keeps its input.
class InputRecorder {
public:
    ~InputRecorder();
    bool Open(const std::string& path);
    void Attach(InputSystem& input);
    void NoteResize(int frame, int width, int height);
    void NoteScene(int frame, const std::string& scene);
    void Finish(int frames);

private:
    void Write(const std::string& line);
    std::FILE* file_ = nullptr;
};

// Plays a tape into the input system as a pump; resizes go to `resize`.
class InputPlayer {
public:
    explicit InputPlayer(InputTape tape) : tape_(std::move(tape)) {}
    void Attach(InputSystem& input, std::function<void(int, int)> resize, std::function<void(const std::string&)> scene);
    int endFrame() const { return tape_.endFrame; }

private:
    void Pump(InputSystem& input);
    InputTape tape_;
    size_t next_ = 0;
    std::function<void(int, int)> resize_;
    std::function<void(const std::string&)> scene_;
};

}  // namespace platform
