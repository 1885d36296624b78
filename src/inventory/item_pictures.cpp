// Framing the model, the two photos and the matte.
#include "inventory/item_pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace hollowmere {

namespace {

using platform::Vec3;

constexpr float kDistance = 2.0f;
constexpr float kMargin = 1.15f;  // room around the model's box

// Puts the camera in front of the model's box, square on, with the box filling the view.
struct FramedCamera {
    FramedCamera(platform::Camera& camera, const platform::Bounds& box) : camera_(camera) {
        platform::Transform& t = camera.transform();
        position_ = t.position();
        rotation_ = t.rotation();
        fieldOfView_ = camera.fieldOfView;
        minHorizontal_ = camera.minHorizontalFieldOfView;
        clearDepthOnly_ = camera.clearDepthOnly;
        clearColor_ = camera.clearColor;
        const float reach = std::max({box.size.x, box.size.y, box.size.z}) * 0.5f * kMargin;
        t.SetRotation(platform::Quat(1, 0, 0, 0));
        t.SetPosition(box.center - Vec3(0, 0, kDistance + box.size.z * 0.5f));
        camera.fieldOfView = 2.0f * std::atan(reach / kDistance) * 180.0f / 3.14159265f;
        camera.minHorizontalFieldOfView = 0;  // the photo is square: the frame is as set here
        camera.clearDepthOnly = false;
    }
    ~FramedCamera() {
        camera_.transform().SetPosition(position_);
        camera_.transform().SetRotation(rotation_);
        camera_.fieldOfView = fieldOfView_;
        camera_.minHorizontalFieldOfView = minHorizontal_;
        camera_.clearDepthOnly = clearDepthOnly_;
        camera_.clearColor = clearColor_;
    }
    platform::Image Photo(platform::Color ground, int size) {
        camera_.clearColor = ground;
        return platform::Renderer::Get().RenderToImage(camera_, size, size);
    }

private:
    platform::Camera& camera_;
    Vec3 position_;
    platform::Quat rotation_;
    float fieldOfView_;
    float minHorizontal_;
    bool clearDepthOnly_;
    platform::Color clearColor_;
};

// A photo taken without a display is all black: its white ground never shows.
bool ShowsGround(const platform::Image& onWhite) { return onWhite.Valid() && onWhite.rgba[0] == 255; }

}  // namespace

platform::Image ExtractMatte(const platform::Image& onBlack, const platform::Image& onWhite) {
    platform::Image out;
    if (!onBlack.Valid() || !onWhite.Valid() || onBlack.width != onWhite.width || onBlack.height != onWhite.height)
        return out;
    out.width = onBlack.width;
    out.height = onBlack.height;
    out.rgba.resize(onBlack.rgba.size());
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        // The ground shows through by (white - black); what is left is the model's coverage.
        int through = 0;
        for (int c = 0; c < 3; ++c) through = std::max(through, onWhite.rgba[i + c] - onBlack.rgba[i + c]);
        const int alpha = std::clamp(255 - through, 0, 255);
        for (int c = 0; c < 3; ++c)
            out.rgba[i + c] = alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255, onBlack.rgba[i + c] * 255 / alpha));
        out.rgba[i + 3] = static_cast<std::uint8_t>(alpha);
    }
    return out;
}

platform::Image PhotographItem(platform::Camera& camera, const platform::SceneObject& model, int size) {
    platform::Image onBlack, onWhite;
    {
        FramedCamera framed(camera, platform::Renderer::ObjectBounds(model));
        onBlack = framed.Photo({0, 0, 0, 1}, size);
        onWhite = framed.Photo({1, 1, 1, 1}, size);
    }
    if (!ShowsGround(onWhite)) return {};
    return ExtractMatte(onBlack, onWhite);
}

platform::SpriteRef DrawItemPicture(platform::Camera& camera, const platform::SceneObject& model, int size) {
    platform::Image picture = PhotographItem(camera, model, size);
    if (!picture.Valid()) return nullptr;
    return platform::Sprite::FromImage(std::move(picture));
}

}  // namespace hollowmere
