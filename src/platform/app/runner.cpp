// The runner; see runner.h. Taps go through the same scripted input the tests use, so a
// scripted run exercises the game's real input path from the pump onwards.
#include "platform/app/runner.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/app/freed_memory.h"
#include "platform/app/launch_report.h"
#include "platform/app/monkey.h"
#include "platform/app/read_ahead.h"
#include "platform/input/input.h"
#include "platform/input/input_tape.h"
#include "platform/scene/resources.h"
#include "platform/storage/png.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/app/screen.h"
#include "platform/app/services.h"
#include "platform/app/stats_overlay.h"
#include "platform/app/window.h"

namespace platform {

namespace {

constexpr int kReleaseAfterFrames = 2;
constexpr int kMaxFrame = 1 << 30;     // far beyond any run; the release frame stays an int
constexpr int kMaxWindowSide = 16384;
constexpr int kMonkeyFramesPerLeg = 1500;
constexpr int kMonkeyLaterFrame = 600;  // into a leg; the rooms are open by then
constexpr const char* kLaterSuffix = ": later";
constexpr int kFramesBetweenReturningMemory = 60;  // about a second

bool ParseSeed(const std::string& text, std::uint32_t& seed) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    unsigned long long value = std::stoull(text);
    if (value > 0xffffffffull) return false;
    seed = static_cast<std::uint32_t>(value);
    return true;
}

bool ParseInt(const std::string& text, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

bool ParseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    return x != std::string::npos && ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height) &&
           width > 0 && height > 0 && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

// "X,Y@FRAME"
bool ParseTap(const std::string& text, RunOptions::Tap& tap) {
    size_t comma = text.find(','), at = text.find('@');
    int x = 0, y = 0;
    if (comma == std::string::npos || at == std::string::npos || at < comma) return false;
    if (!ParseInt(text.substr(0, comma), x) || !ParseInt(text.substr(comma + 1, at - comma - 1), y) ||
        !ParseInt(text.substr(at + 1), tap.frame) || tap.frame < 0 || tap.frame > kMaxFrame)
        return false;
    tap.fromTopLeft = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

std::optional<RunOptions> Reject(std::string& error, const std::string& why) {
    error = why;
    return std::nullopt;
}

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

const char* RunUsage() {
    return "usage: hollowmere [--scene NAME] [--frames N] [--screenshot FILE.png] [--size WxH] [--samples N]\n"
           "                  [--record FILE] [--replay FILE] [--monkey SEED] [--windowless] [--check [DIR]]\n"
           "                  [--stats] [--tap X,Y@FRAME ...]\n"
           "  taps are pixels from the top-left; each is pressed in frame FRAME and released two frames later\n"
           "  --samples asks the window for that much multisampling (headless runs have none unless asked)\n"
           "  --windowless runs without a window and draws nothing (replays and monkey runs that look for faults)\n"
           "  --stats shows frame time, logic time, draw calls and allocations a frame in the top-left corner\n";
}

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error) {
    RunOptions options;
    auto value = [&](size_t& i) -> const std::string* {
        if (i + 1 >= args.size()) return nullptr;
        return &args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::string* v = nullptr;
        if (arg == "--scene" && (v = value(i))) {
            options.scene = *v;
        } else if (arg == "--frames" && (v = value(i))) {
            if (!ParseInt(*v, options.frames) || options.frames < 0) return Reject(error, "bad frame count '" + *v + "'");
        } else if (arg == "--screenshot" && (v = value(i))) {
            options.screenshot = *v;
        } else if (arg == "--size" && (v = value(i))) {
            if (!ParseSize(*v, options.width, options.height)) return Reject(error, "bad size '" + *v + "' (want WxH)");
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--samples" && (v = value(i))) {
            if (!ParseInt(*v, options.samples) || options.samples < 0 || options.samples > 16)
                return Reject(error, "bad sample count '" + *v + "' (want 0 to 16)");
        } else if (arg == "--record" && (v = value(i))) {
            options.record = *v;
        } else if (arg == "--replay" && (v = value(i))) {
            options.replay = *v;
        } else if (arg == "--windowless") {
            options.windowless = true;
        } else if (arg == "--monkey" && (v = value(i))) {
            if (!ParseSeed(*v, options.monkeySeed)) return Reject(error, "bad monkey seed '" + *v + "' (want 0 to 4294967295)");
            options.monkey = true;
        } else if (arg == "--tap" && i + 1 < args.size()) {
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                RunOptions::Tap tap;
                if (!ParseTap(args[++i], tap)) return Reject(error, "bad tap '" + args[i] + "' (want X,Y@FRAME)");
                options.taps.push_back(tap);
            }
        } else {
            return Reject(error, "unexpected argument '" + arg + "'");
        }
    }
    if (options.windowless && !options.screenshot.empty()) return Reject(error, "a windowless run draws no screenshot");
    return options;
}

struct Runner::Script {
    ScriptedInput input;
};

struct Runner::Tapes {
    std::unique_ptr<InputRecorder> recorder;
    std::unique_ptr<InputPlayer> player;
    std::unique_ptr<Monkey> monkey;
    std::vector<MonkeyLeg> legs;
    size_t leg = 0;
    int legsTaken = 0;
    std::string scene;  // the scene the monkey last saw, for its log
};

Runner::Runner(RunOptions options) : options_(std::move(options)), tapes_(std::make_unique<Tapes>()) {}
Runner::~Runner() = default;

void Runner::SetMonkeyLegs(std::vector<MonkeyLeg> legs) { tapes_->legs = std::move(legs); }

// Recorded, replayed and monkey runs are fixed-step, so that the same input gives the same run.
bool Runner::Start() {
    Runtime& runtime = Runtime::Get();
    if (tapes_->legs.empty() && (options_.monkey || !options_.replay.empty())) tapes_->legs = SceneLegs();
    if (!options_.replay.empty()) {
        std::string error;
        std::optional<InputTape> tape = InputTape::Load(options_.replay, error);
        if (!tape) {
            Log(error);
            return false;
        }
        if (options_.frames < 0 && tape->endFrame >= 0) options_.frames = tape->endFrame;
        if (std::optional<std::pair<int, int>> size = tape->startSize()) {
            options_.width = size->first;  // the recorded run's first frames were laid out for it
            options_.height = size->second;
        }
        tapes_->player = std::make_unique<InputPlayer>(std::move(*tape));
    }
    bool repeatable = options_.frames >= 0 || !options_.record.empty() || tapes_->player || options_.monkey;
    runtime.clock().SetFixedStep(repeatable);
    Window* window = nullptr;
    if (options_.windowless) {
        Screen::SetSize(options_.width, options_.height);
    } else {
        ReadAhead ahead;  // the first scene's files, while the driver loads
        ahead.Start(FirstSceneFiles());
        if (options_.samples >= 0) Window::RequestSamples(options_.samples);
        window = Window::Open(options_.width, options_.height, "Hollowmere");
        ahead.Take();
        if (!window) return false;
        Renderer::Get().KeepFramesReadable(!options_.screenshot.empty());
    }
    script_ = std::make_unique<Script>();
    script_->input.Attach();
    if (options_.stats) runtime.system<StatsOverlay>();
    InputSystem& input = runtime.system<InputSystem>();
    if (!options_.record.empty()) {
        tapes_->recorder = std::make_unique<InputRecorder>();
        if (!tapes_->recorder->Open(options_.record)) {
            Log("cannot write the input tape " + options_.record);
            return false;
        }
        tapes_->recorder->Attach(input);
    }
    if (tapes_->player) {
        if (window) window->MuteInput(true);
        tapes_->player->Attach(
            input, [this](int w, int h) { ResizeScreen(w, h); }, [this](const std::string& step) { TakeLegStep(step); });
    }
    if (options_.monkey) {
        tapes_->monkey = std::make_unique<Monkey>(options_.monkeySeed);
        // Seeds run side by side start at different legs, so each covers another part first.
        if (!tapes_->legs.empty()) tapes_->leg = options_.monkeySeed % tapes_->legs.size();
    }
    runtime.LoadSceneNow(options_.scene);
    frameStart_ = Seconds();
    return true;
}

std::vector<std::string> Runner::FirstSceneFiles() const {
    std::vector<std::string> files;
    try {
        files.push_back(Resources::ScenePath(options_.scene));
        for (const std::string& prefab : readAheadPrefabs_) files.push_back(Resources::PrefabPath(prefab));
    } catch (const ContentError&) {
        // a name that leaves the assets folder: the load says so
    }
    return files;
}

bool Runner::Step() {
    if (QuitRequested()) {
        if (!tapes_->monkey && !tapes_->player) return false;
        // A monkey carries on where a player would have left the game, with its next leg; a
        // replay of its run goes on as the tape says.
        ClearQuitRequest();
        if (tapes_->monkey) {
            Log("monkey: frame " + std::to_string(frame_) + ", the game asked to quit");
            NextLeg();
        }
    }
    if (options_.frames >= 0 && frame_ >= options_.frames) return false;
    if (!tapes_->player) FeedTaps(frame_);
    if (tapes_->monkey) FeedMonkey();
    Runtime::Get().Frame();
    if (frame_ == 0 && Window::Current()) ReportFirstFrameShown();
    if (frame_ % kFramesBetweenReturningMemory == 0) ReturnFreedMemory();
    ++frame_;
#ifndef __EMSCRIPTEN__
    if (options_.frames < 0) Pace();  // the browser paces by its animation frames
#endif
    return true;
}

void Runner::FeedTaps(int frame) {
    for (const RunOptions::Tap& tap : options_.taps) {
        Vec2 p{tap.fromTopLeft.x + 0.5f, static_cast<float>(Screen::height()) - tap.fromTopLeft.y - 0.5f};
        if (tap.frame == frame) script_->input.Press(p);
        if (tap.frame + kReleaseAfterFrames == frame) script_->input.Release();
    }
}

// The monkey's events for this frame; every so many frames it moves on to the next leg, and a
// while into a leg it takes the leg's later step. The run's first stretch is its opening scene.
void Runner::FeedMonkey() {
    InputSystem& input = Runtime::Get().system<InputSystem>();
    if (Runtime::Get().sceneName() != tapes_->scene) {
        tapes_->scene = Runtime::Get().sceneName();
        Log("monkey: frame " + std::to_string(frame_) + ", in " + tapes_->scene);
    }
    if (std::optional<Monkey::Resize> size = tapes_->monkey->Feed(input, Screen::width(), Screen::height()))
        ResizeScreen(size->width, size->height);
    if (tapes_->legs.empty() || frame_ == 0) return;
    const MonkeyLeg& current = tapes_->legs[tapes_->leg];
    int intoLeg = frame_ % kMonkeyFramesPerLeg;
    if (intoLeg == 0) {
        NextLeg();
    } else if (intoLeg == kMonkeyLaterFrame && tapes_->legsTaken > 0 && current.later) {
        NoteLegStep(current.name + kLaterSuffix);
    }
}

// The first leg is the one the seed chose; each later call moves on by one.
void Runner::NextLeg() {
    if (tapes_->legs.empty()) return;
    if (tapes_->legsTaken++ > 0) tapes_->leg = (tapes_->leg + 1) % tapes_->legs.size();
    NoteLegStep(tapes_->legs[tapes_->leg].name);
}

// A leg's step by its tape name; a name that is no leg's is a scene (as older tapes have them).
void Runner::TakeLegStep(const std::string& step) {
    Log("monkey: frame " + std::to_string(frame_) + ", " + step);
    for (const MonkeyLeg& leg : tapes_->legs) {
        if (step == leg.name) return leg.enter();
        if (leg.later && step == leg.name + kLaterSuffix) return leg.later();
    }
    Runtime::Get().LoadScene(step);
}

// A recorder notes the new size in the next frame it begins.
void Runner::ResizeScreen(int width, int height) {
    if (options_.windowless)
        Screen::SetSize(width, height);
    else if (Window* window = Window::Current())
        window->Resize(width, height);
}

void Runner::NoteLegStep(const std::string& step) {
    if (tapes_->recorder) tapes_->recorder->NoteScene(Runtime::Get().system<InputSystem>().frame(), step);
    TakeLegStep(step);
}

// Sleeps away what is left of this frame's 1/60 s.
void Runner::Pace() {
    double period = 1.0 / Runtime::Get().clock().targetFrameRate();
    double left = frameStart_ + period - Seconds();
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    frameStart_ = std::max(frameStart_ + period, Seconds() - period);
}

#ifndef __EMSCRIPTEN__
int Runner::RunToEnd() {
    while (Step()) {
    }
    return Finish();
}
#endif

int Runner::Finish() {
    if (tapes_ && tapes_->recorder) tapes_->recorder->Finish(frame_);
    if (options_.screenshot.empty()) return 0;
    Image shot = Renderer::Get().ReadScreen();
    if (!shot.Valid() || !SavePng(options_.screenshot, shot)) {
        Log("cannot write the screenshot " + options_.screenshot);
        return 1;
    }
    return 0;
}

}  // namespace platform
