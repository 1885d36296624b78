// Writing a photo of the screenshot camera's view; see screenshot_handler.h. The photo is the
// camera's frame at the screen's size, saved opaque, named after the level and the moment.
#include "panels/screenshot_handler.h"

#include <ctime>

#include "core/game_manager.h"
#include "core/hero.h"
#include "panels/game_photos_controller.h"
#include "panels/photo_files.h"
#include "platform/app/screen.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"

namespace hollowmere {

// Turns a request into a saved photo across a frame: TakeScreenshot sets a flag, Update sees it
// and queues a callback for after drawing, and TakePhoto renders, saves and hands the file to the
// gallery. The gallery's list is also what the limit is counted from.
int ScreenshotHandler::photoCount() const {
    GamePhotosController* gallery = gameManager ? gameManager->gamePhotosController : nullptr;
    return gallery ? static_cast<int>(gallery->photos.size()) : 0;
}

void ScreenshotHandler::TakeScreenshot() {
    // Asking again while a request is pending sets the same flag, so one photo results.
    if (photoCount() < PhotoFiles::kMaxPhotos) takeScreenshotOnNextFrame_ = true;
}

// The photo waits for this frame's drawing to finish.
void ScreenshotHandler::Update() {
    // callbackQueued_ keeps a second callback from being queued before the first has run.
    if (!takeScreenshotOnNextFrame_ || callbackQueued_) return;
    callbackQueued_ = true;
    platform::Runtime::Get().AddAfterDrawCallback([this] {
        callbackQueued_ = false;
        TakePhoto();
    });
}

void ScreenshotHandler::TakePhoto() {
    if (!takeScreenshotOnNextFrame_) return;
    // Cleared before the checks below, so a request that cannot be met is dropped and not tried
    // again every frame.
    takeScreenshotOnNextFrame_ = false;
    Hero* hero = gameManager ? gameManager->hero() : nullptr;
    GamePhotosController* gallery = gameManager ? gameManager->gamePhotosController : nullptr;
    if (!hero || !gallery || !screenshotCamera) return;
    hero->isPaused = true;

    platform::Image image =
        platform::Renderer::Get().RenderToImage(*screenshotCamera, platform::Screen::width(), platform::Screen::height());
    // Pixels are four bytes each with alpha last, so bytes 3, 7, 11 and so on are set to opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    std::vector<std::uint8_t> png = platform::EncodePng(image);
    std::string path = PhotoFiles::FreeName(GameManager::level, std::time(nullptr));
    // The order matters: AddPhoto reads the file back, so it must be written first, and AddPhoto
    // removes it if it does not decode.
    bool taken = !png.empty() && platform::WriteFile(path, png) && gallery->AddPhoto(path);
    if (!taken) {
        hero->isPaused = false;
        return;
    }
    // The hero stays paused from here until Blink ends and releases it.
    gallery->BlinkAnimation();
}

REGISTER_COMPONENT(ScreenshotHandler, platform::Component, FIELD(screenshotCamera));

}  // namespace hollowmere
