// Item pictures kept in the data directory, so that a start-up photographs only items it has
// never seen. A picture is filed under a key of everything that shapes it: the model's
// meshes, materials and placement, the lamps, the camera's clip range, the size and the way
// pictures are made; any change to those is a new key and a new photo.
#pragma once

#include <string>

#include "platform/render/sprite.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace hollowmere {

// The kept picture, or a fresh one that is then kept. Models that cannot be keyed (particles,
// pictures made at run time) are photographed every time. Null when nothing could be drawn.
platform::SpriteRef CachedItemPicture(platform::Camera& camera, const platform::SceneObject& model, int size);

// Where the picture for that key lives, relative to the data directory; empty if the model
// cannot be keyed.
std::string ItemPictureFile(const platform::Camera& camera, const platform::SceneObject& model, int size);

}  // namespace hollowmere
