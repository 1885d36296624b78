// The runner; see runner.h. Taps go through the same scripted input the tests use, so a
// scripted run exercises the game's real input path from the pump onwards.
#include "platform/app/runner.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/input/input.h"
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
           width > 0 && height > 0;
}

// "X,Y@FRAME"
bool ParseTap(const std::string& text, RunOptions::Tap& tap) {
    size_t comma = text.find(','), at = text.find('@');
    int x = 0, y = 0;
    if (comma == std::string::npos || at == std::string::npos || at < comma) return false;
    if (!ParseInt(text.substr(0, comma), x) || !ParseInt(text.substr(comma + 1, at - comma - 1), y) ||
        !ParseInt(text.substr(at + 1), tap.frame) || tap.frame < 0)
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
           "                  [--stats] [--tap X,Y@FRAME ...]\n"
           "  taps are pixels from the top-left; each is pressed in frame FRAME and released two frames later\n"
           "  --samples asks the window for that much multisampling (headless runs have none unless asked)\n"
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
    return options;
}

struct Runner::Script {
    ScriptedInput input;
};

Runner::Runner(RunOptions options) : options_(std::move(options)) {}
Runner::~Runner() = default;

bool Runner::Start() {
    Runtime& runtime = Runtime::Get();
    runtime.clock().SetFixedStep(options_.frames >= 0);
    if (options_.samples >= 0) Window::RequestSamples(options_.samples);
    if (!Window::Open(options_.width, options_.height, "Hollowmere")) return false;
    script_ = std::make_unique<Script>();
    script_->input.Attach();
    if (options_.stats) runtime.system<StatsOverlay>();
    runtime.LoadSceneNow(options_.scene);
    frameStart_ = Seconds();
    return true;
}

bool Runner::Step() {
    if (QuitRequested()) return false;
    if (options_.frames >= 0 && frame_ >= options_.frames) return false;
    FeedTaps(frame_);
    Runtime::Get().Frame();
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
    if (options_.screenshot.empty()) return 0;
    Image shot = Renderer::Get().ReadScreen();
    if (!shot.Valid() || !SavePng(options_.screenshot, shot)) {
        Log("cannot write the screenshot " + options_.screenshot);
        return 1;
    }
    return 0;
}

}  // namespace platform
