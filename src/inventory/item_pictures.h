// Item pictures drawn from the item models, for rooms that give an item no picture of its
// own. The model is photographed twice, on black and on white, and the two photos give each
// pixel's coverage, so the picture has soft, clean edges on any slot background.
#pragma once

#include "platform/render/image.h"
#include "platform/render/sprite.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace hollowmere {

// The camera is borrowed and put back as it was; the model must be the only thing of its
// layer in front of it. Null when nothing could be drawn (no display).
platform::SpriteRef DrawItemPicture(platform::Camera& camera, const platform::SceneObject& model, int size);
// The same picture as an image (empty when nothing could be drawn).
platform::Image PhotographItem(platform::Camera& camera, const platform::SceneObject& model, int size);

// Coverage from the two photos: what black and white grounds show of the same scene.
platform::Image ExtractMatte(const platform::Image& onBlack, const platform::Image& onWhite);

}  // namespace hollowmere
