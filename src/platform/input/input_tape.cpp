// Input tapes; see input_tape.h. Reading and writing sit side by side and use one table of
// kind names.
#include "platform/input/input_tape.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/app/screen.h"

namespace platform {

namespace {

// Load compares a tape's whole first line with this text, so changing it makes existing tapes
// unreadable.
constexpr const char* kHeader = "hollowmere-input 1";

struct KindName {
    InputEvent::Kind kind;
    const char* name;
};
// Each name must stay a single word, because Load splits an entry at whitespace. A kind missing
// here would be written as "?", which Load refuses.
const KindName kKindNames[] = {
    {InputEvent::Kind::FingerDown, "fdown"}, {InputEvent::Kind::FingerMove, "fmove"},
    {InputEvent::Kind::FingerUp, "fup"},     {InputEvent::Kind::MouseDown, "mdown"},
    {InputEvent::Kind::MouseUp, "mup"},      {InputEvent::Kind::MouseMove, "mmove"},
    {InputEvent::Kind::KeyDown, "kdown"},    {InputEvent::Kind::KeyUp, "kup"},
};

const char* NameOf(InputEvent::Kind kind) {
    for (const KindName& k : kKindNames)
        if (k.kind == kind) return k.name;
    return "?";
}

bool KindOf(const std::string& name, InputEvent::Kind& kind) {
    for (const KindName& k : kKindNames)
        if (name == k.name) {
            kind = k.kind;
            return true;
        }
    return false;
}

// Succeeds only when strtof uses up the whole text, so "1.5x" fails. Empty text needs its own
// test, since there strtof stops at the terminator too. `out` is overwritten even on failure.
bool ReadFloat(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

}  // namespace

// --- writing ---

struct InputRecorder::Sink {
    std::FILE* file = nullptr;
    // No real screen size equals -1, so the first frame's pump notes the size.
    int width = -1, height = -1;  // the size last noted

    void Write(const std::string& line) {
        if (!file) return;
        std::fputs((line + "\n").c_str(), file);
        // Flushing line by line leaves nothing in the process's own buffer to be lost in a crash.
        std::fflush(file);
    }
    void Close() {
        if (file) std::fclose(file);
        file = nullptr;
    }
};

InputRecorder::InputRecorder() : sink_(std::make_shared<Sink>()) {}

// The pump can't be taken back from the input system and keeps its share of the sink. Closing the
// sink turns its later writes into nothing. An attached input system must still exist here.
InputRecorder::~InputRecorder() {
    sink_->Close();
    if (input_) input_->SetObserver(nullptr);
}

bool InputRecorder::Open(const std::string& path) {
    sink_->Close();
    sink_->file = std::fopen(path.c_str(), "w");
    if (!sink_->file) return false;
    sink_->Write(kHeader);
    return true;
}

void InputRecorder::Attach(InputSystem& input) {
    input_ = &input;
    // The callbacks hold the sink, not `this`, so they stay valid after the recorder is gone.
    std::shared_ptr<Sink> sink = sink_;
    input.SetObserver([sink](int frame, const InputEvent& e) {
        char line[128];
        std::snprintf(line, sizeof line, "%d %s %d %.9g %.9g", frame, NameOf(e.kind), e.id,
                      static_cast<double>(e.position.x), static_cast<double>(e.position.y));
        sink->Write(line);
    });
    // Runs at the start of each frame and writes only on a change: an 800 by 600 screen in frame 0
    // gives "0 resize 800 600", then nothing until it differs. The size is remembered even while
    // no file is open, so Open has to come before the first frame.
    input.AddPump([sink](InputSystem& in) {
        if (Screen::width() == sink->width && Screen::height() == sink->height) return;
        sink->width = Screen::width();
        sink->height = Screen::height();
        sink->Write(std::to_string(in.frame()) + " resize " + std::to_string(sink->width) + " " +
                    std::to_string(sink->height));
    });
}

// The name runs to the end of the line, so it may hold spaces but no line break.
void InputRecorder::NoteScene(int frame, const std::string& scene) {
    sink_->Write(std::to_string(frame) + " scene " + scene);
}

void InputRecorder::Finish(int frames) {
    sink_->Write("end " + std::to_string(frames));
    sink_->Close();
}

// --- reading ---

std::optional<InputTape> InputTape::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the input tape " + path;
        return std::nullopt;
    }
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        error = path + " is not an input tape";
        return std::nullopt;
    }
    InputTape tape;
    for (int number = 2; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string first, kind, a, b, c;
        words >> first >> kind;
        bool ok = true;
        // Here the second word is the frame count, not a kind. Without this line endFrame stays
        // -1.
        if (first == "end") {
            tape.endFrame = std::atoi(kind.c_str());
            continue;
        }
        Entry entry;
        entry.frame = std::atoi(first.c_str());
        if (kind == "scene") {
            // Takes the rest of the line, spaces included; it begins with the separator, which is
            // dropped next.
            std::getline(words, entry.scene);
            if (!entry.scene.empty() && entry.scene[0] == ' ') entry.scene.erase(0, 1);
            ok = !entry.scene.empty();
        } else if (kind == "resize") {
            words >> a >> b;
            entry.resize = true;
            entry.width = std::atoi(a.c_str());
            entry.height = std::atoi(b.c_str());
            // atoi yields 0 for a missing or non-numeric word, so this test refuses those as well.
            ok = entry.width > 0 && entry.height > 0;
        } else {
            words >> a >> b >> c;
            entry.event.id = std::atoi(a.c_str());
            ok = KindOf(kind, entry.event.kind) && ReadFloat(b, entry.event.position.x) &&
                 ReadFloat(c, entry.event.position.y);
        }
        // Frames may repeat but not go back: 3, 5, 5 loads, while 3, 5, 4 is refused. Pump and
        // startSize both stop at the first later frame and rely on this order.
        if (!ok || entry.frame < 0 || (!tape.entries.empty() && entry.frame < tape.entries.back().frame)) {
            error = path + ":" + std::to_string(number) + ": not a tape entry: " + line;
            return std::nullopt;
        }
        tape.entries.push_back(entry);
    }
    return tape;
}

std::optional<std::pair<int, int>> InputTape::startSize() const {
    for (const Entry& entry : entries) {
        if (entry.frame > 0) break;
        if (entry.resize) return std::make_pair(entry.width, entry.height);
    }
    return std::nullopt;
}

// --- playing ---

void InputPlayer::Attach(InputSystem& input, std::function<void(int, int)> resize,
                         std::function<void(const std::string&)> scene) {
    // The pump captures `this`, so the player must stay alive and in place as long as the input
    // system runs its pumps.
    resize_ = std::move(resize);
    scene_ = std::move(scene);
    input.AddPump([this](InputSystem& in) { Pump(in); });
}

void InputPlayer::Pump(InputSystem& input) {
    // With entries at frames 0, 0 and 2, frame 0 plays two, frame 1 none and frame 2 the last.
    for (; next_ < tape_.entries.size() && tape_.entries[next_].frame <= input.frame(); ++next_) {
        const InputTape::Entry& entry = tape_.entries[next_];
        if (entry.frame < input.frame()) continue;  // a frame already gone: the tape began later
        // Scene and resize entries also carry a default event, a finger press, so they must be
        // sorted out before Apply.
        if (!entry.scene.empty()) {
            if (scene_) scene_(entry.scene);
        } else if (entry.resize) {
            if (resize_) resize_(entry.width, entry.height);
        } else {
            input.Apply(entry.event);
        }
    }
}

}  // namespace platform
