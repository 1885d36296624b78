// Renders the pictures that come from the rooms themselves: the level map's preview of every
// level (the view from the room's first spot; a level without a room yet gets the closed
// picture) and the hint pages listed in shots.json (a view from a spot towards what to look
// at, with a ring around it). Run at build time, headless: roomshots <shots.json> <out dir>.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/hero.h"
#include "platform/app/screen.h"
#include "platform/app/window.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/jpeg.h"

namespace {

using hollowmere::GameManager;
using platform::Image;
using platform::Vec2;
using platform::Vec3;

constexpr int kWidth = 800;
constexpr int kHeight = 500;  // the 8:5 of the hint and preview frames
constexpr int kLevels = 20;

bool RoomExists(int level) { return !platform::Resources::Find(GameManager::RoomTemplatePath(level), {".json"}).empty(); }

void Blend(Image& image, int x, int y, float r, float g, float b, float a) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    p[0] = static_cast<std::uint8_t>(p[0] * (1 - a) + r * 255 * a);
    p[1] = static_cast<std::uint8_t>(p[1] * (1 - a) + g * 255 * a);
    p[2] = static_cast<std::uint8_t>(p[2] * (1 - a) + b * 255 * a);
}

// A soft warm ring around a point of the picture (top-left origin), the rest a little dimmed.
void MarkRing(Image& image, Vec2 centre, float radius) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y);
            if (d > radius * 1.15f) Blend(image, x, y, 0, 0, 0, 0.35f);
            float edge = std::fabs(d - radius) / (radius * 0.08f + 2);
            if (edge < 1) Blend(image, x, y, 1.0f, 0.85f, 0.35f, 1 - edge * edge);
        }
}

// A dark picture with a padlock for levels whose room is still to come.
Image ClosedPicture() {
    Image image{kWidth, kHeight, std::vector<std::uint8_t>(static_cast<size_t>(kWidth) * kHeight * 4, 255)};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
            float t = static_cast<float>(y) / kHeight;
            p[0] = static_cast<std::uint8_t>(28 + 14 * t);
            p[1] = static_cast<std::uint8_t>(30 + 14 * t);
            p[2] = static_cast<std::uint8_t>(42 + 18 * t);
            float cx = x - kWidth * 0.5f, cy = y - kHeight * 0.55f;
            bool body = std::fabs(cx) < 70 && cy > -10 && cy < 100;
            float shackle = std::hypot(cx, cy + 10);
            bool loop = cy < -10 && shackle > 38 && shackle < 58;
            bool keyhole = std::hypot(cx, cy - 35) < 12 || (std::fabs(cx) < 5 && cy > 35 && cy < 70);
            if ((body && !keyhole) || loop) p[0] = p[1] = p[2] = 120;
        }
    return image;
}

bool Save(const std::string& outDir, const std::string& name, const Image& image) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(outDir + "/Pictures/" + name).parent_path(), ignored);
    // Rendered rooms are large and opaque: JPEG keeps them a tenth of their PNG size (the
    // browser build fetches them). A PNG of the same name from an older build would be found
    // first, so it goes.
    std::filesystem::remove(outDir + "/Pictures/" + name + ".png", ignored);
    if (platform::SaveJpeg(outDir + "/Pictures/" + name + ".jpg", image)) return true;
    std::fprintf(stderr, "roomshots: cannot write %s\n", name.c_str());
    return false;
}

// Loads the level in the game scene and lets its start-up run.
hollowmere::Hero* OpenLevel(platform::Runtime& rt, int level) {
    GameManager::level = level;
    GameManager::isLoad = false;
    rt.LoadSceneNow("Game Scene");
    rt.Frame();
    GameManager* manager = rt.FindInstance<GameManager>();
    return manager ? manager->hero() : nullptr;
}

Vec3 CentreOf(platform::Runtime& rt, const std::string& path) {
    platform::SceneObject* object = rt.FindObject(path.substr(0, path.find('/')));
    if (object && path.find('/') != std::string::npos) object = object->Find(path.substr(path.find('/') + 1));
    if (!object) {
        std::fprintf(stderr, "roomshots: no object '%s'\n", path.c_str());
        return Vec3(0);
    }
    return platform::Renderer::ObjectBounds(*object).center;
}

bool HintShots(platform::Runtime& rt, const nlohmann::json& shots, const std::string& outDir) {
    bool ok = true;
    int openLevel = -1;
    hollowmere::Hero* hero = nullptr;
    for (const nlohmann::json& shot : shots) {
        int level = shot.at("level").get<int>();
        if (level != openLevel) {
            hero = OpenLevel(rt, level);
            openLevel = level;
        }
        if (!hero || !hero->camera) return false;
        platform::Transform& eye = hero->camera->transform();
        eye.SetPosition(CentreOf(rt, shot.at("from").get<std::string>()) + Vec3(0, shot.value("rise", 0.0f), 0));
        Vec3 target = CentreOf(rt, shot.at("look").get<std::string>());
        eye.LookAt(target);
        Image image = platform::Renderer::Get().RenderToImage(*hero->camera, kWidth, kHeight);
        if (shot.contains("mark")) {
            Vec3 marked = CentreOf(rt, shot.at("mark").get<std::string>());
            Vec3 screen = hero->camera->WorldToScreenPoint(marked);
            MarkRing(image, Vec2(screen.x, kHeight - screen.y), shot.value("ring", 70.0f));
        }
        ok = Save(outDir, shot.at("out").get<std::string>(), image) && ok;
    }
    return ok;
}

bool Previews(platform::Runtime& rt, const std::string& outDir) {
    bool ok = true;
    Image closed = ClosedPicture();
    ok = Save(outDir, "Previews/Closed", closed) && ok;
    for (int level = 1; level <= kLevels; ++level) {
        std::string name = "Previews/Level " + std::to_string(level);
        hollowmere::Hero* hero = RoomExists(level) ? OpenLevel(rt, level) : nullptr;
        Image image = hero && hero->camera ? platform::Renderer::Get().RenderToImage(*hero->camera, kWidth, kHeight)
                                           : closed;
        ok = Save(outDir, name, image) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: roomshots <shots.json> <out dir>\n");
        return 64;
    }
    std::ifstream in(argv[1]);
    nlohmann::json shots = nlohmann::json::parse(in, nullptr, false);
    if (shots.is_discarded()) {
        std::fprintf(stderr, "roomshots: %s is not JSON\n", argv[1]);
        return 2;
    }
    std::string outDir = argv[2];
    platform::Runtime rt;
    rt.clock().SetFixedStep(true);
    platform::Screen::SetSize(kWidth, kHeight);
    if (!platform::Window::Open(kWidth, kHeight, "roomshots")) std::fprintf(stderr, "roomshots: no window, pictures stay black\n");
    platform::Screen::SetSize(kWidth, kHeight);
    // The rooms name these pictures, so they must exist before a room can load.
    for (int level = 1; level <= kLevels; ++level) Save(outDir, "Previews/Level " + std::to_string(level), ClosedPicture());
    for (const nlohmann::json& shot : shots.at("hints")) Save(outDir, shot.at("out").get<std::string>(), ClosedPicture());
    bool ok = Previews(rt, outDir);
    ok = HintShots(rt, shots.at("hints"), outDir) && ok;
    return ok ? 0 : 1;
}
