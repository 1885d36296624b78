// A sprite: a picture (texture) with its pixels-per-unit and pivot, as scene files name it.
// Pictures load by resource path ("Pictures/Digits/0" finds a PNG under assets/ or the
// generated files) and are cached per path, so every user of a path shares one texture.
#pragma once

#include <memory>
#include <string>

#include "platform/render/image.h"
#include "platform/math/math.h"
#include "platform/scene/field_codec.h"
#include "platform/render/texture.h"

namespace platform {

struct Sprite {
    std::shared_ptr<Texture> texture;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};    // 0..1 from the bottom-left of the picture
    std::string resourcePath;  // empty for pictures made in memory

    // Size in world units: the picture's pixels over pixelsPerUnit.
    Vec2 size() const;

    // The PNG for a resource path, or null if there is none (or it is not a PNG). Only its
    // header is read here; the pixels are decoded when the picture is first drawn.
    static std::shared_ptr<Sprite> Load(const std::string& resourcePath);
    static std::shared_ptr<Sprite> FromImage(Image image, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
    // The PNG file at `absolutePath`, which the caller knows to be a picture of this size:
    // decoded when first drawn, its pixels dropped once on the GPU (as Load's are), and not
    // cached by path.
    static std::shared_ptr<Sprite> FromFile(const std::string& absolutePath, int width, int height);
    // Forgets cached pictures (tests that swap resource roots).
    static void ClearCache();
};

using SpriteRef = std::shared_ptr<Sprite>;

// In scene files a sprite is its resource path; "" or null means none. A path that finds
// no picture is a content error naming the path.
template <> struct FieldCodec<SpriteRef> {
    static std::string Kind() { return "picture (resource path)"; }
    static void Read(const Json& j, SpriteRef& out, LoadContext& ctx);
};

}  // namespace platform
