// Recorded input: every raw event of a run with the frame it counted for, and the screen's
// size whenever it changed, so that a run is replayed frame for frame (in fixed-step time).
// The game's runs (--record) and the tests' walkthroughs ($HOLLOWMERE_RECORD_INPUT) write the
// same tapes, and the browser test plays a walkthrough's tape as touches on its page.
// The file is text, one entry a line; positions are pixels from the bottom-left with nine
// significant digits, which bring a float back exactly (hexadecimal floats are read too):
//   hollowmere-input 1
//   <frame> resize <width> <height>  the screen's size from this frame on (always at frame 0)
//   <frame> <fdown|fmove|fup|mdown|mup|mmove|kdown|kup> <finger or key> <x> <y>
//   <frame> scene <name>             a scene the run asked for (the monkey goes through them all)
//   end <frames>
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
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
    // The screen's size at frame 0, if the tape says.
    std::optional<std::pair<int, int>> startSize() const;
};

// Writes a tape as the run goes, one line at a time, so a run that crashes keeps its input.
// Attached before the run's first frame, it sees every event the system is given and notes
// the screen's size in each frame it differs from the last one noted.
class InputRecorder {
public:
    InputRecorder();
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool Open(const std::string& path);
    void Attach(InputSystem& input);
    void NoteScene(int frame, const std::string& scene);
    // Ends the tape with the number of frames the run lasted; nothing is written after it.
    void Finish(int frames);

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;  // shared with the system's observer and pump, which outlive no run
    InputSystem* input_ = nullptr;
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
