// Sprite loading and the scene-file reader for sprite fields; see sprite.h.
#include "platform/render/sprite.h"

#include <unordered_map>

#include "platform/storage/jpeg.h"
#include "platform/storage/png.h"
#include "platform/scene/resources.h"

namespace platform {

namespace {
// The map owns a reference to every sprite loaded by path, so a picture nobody shows any more
// stays alive until ClearCache. Being a function-local static, it is built on first use.
std::unordered_map<std::string, SpriteRef>& Cache() {
    static std::unordered_map<std::string, SpriteRef> cache;
    return cache;
}
}  // namespace

Vec2 Sprite::size() const {
    // The zero size also keeps the division below from dividing by zero. A 200 x 50 picture at 100
    // pixels per unit measures 2 x 0.5.
    if (!texture || pixelsPerUnit <= 0) return {0, 0};
    return Vec2(static_cast<float>(texture->width()), static_cast<float>(texture->height())) / pixelsPerUnit;
}

SpriteRef Sprite::Load(const std::string& resourcePath) {
    auto& cache = Cache();
    // Callers get the same Sprite object, not a copy, so a pixelsPerUnit or pivot changed through
    // one reference changes for all.
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    // Rendered pictures without transparency may be JPEG files (see tools/roomshots).
    std::string file = Resources::Find(resourcePath, {".png", ".jpg"});
    // Failures are not cached: a path that found nothing is looked up again on the next call.
    if (file.empty()) return nullptr;
    int width = 0, height = 0;
    // The size has to be known now because size() needs it before the pixels are decoded; Texture
    // compares the decoded picture with it at upload.
    if (!(IsJpegFile(file) ? ReadJpegSize(file, width, height) : ReadPngSize(file, width, height))) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(file, width, height);
    sprite->resourcePath = resourcePath;
    cache[resourcePath] = sprite;
    return sprite;
}

SpriteRef Sprite::FromImage(Image image, float pixelsPerUnit, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(std::move(image));
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
}

SpriteRef Sprite::FromFile(const std::string& absolutePath, int width, int height) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(absolutePath, width, height);
    return sprite;
}

// Sprites still held elsewhere live on, but loading their path again makes a second Sprite with
// its own texture.
void Sprite::ClearCache() { Cache().clear(); }

void FieldCodec<SpriteRef>::Read(const Json& j, SpriteRef& out, LoadContext& ctx) {
    out = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) ctx.Fail("expected a picture's resource path (string) or null, got " + ShownValue(j));
    std::string path = j.get<std::string>();
    if (path.empty()) return;
    out = Sprite::Load(path);
    if (!out) ctx.Fail("no picture '" + path + "' (looked for " + path + ".png and .jpg under the asset folders)");
}

}  // namespace platform
