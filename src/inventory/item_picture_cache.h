// Item pictures, found before they are photographed. A picture is filed under a key of
// everything that shapes it: the model's meshes, materials and placement, the lamps, the
// camera's clip range, the size and the way pictures are made; any change to those is a new
// key and a new photo. Three places are tried in turn:
//   1. the pictures the build made for the level, read-only among the generated resources
//      ("Item Pictures/<level>/<key>.png", see tools/itempictures);
//   2. the pictures kept in the data directory ("Item Pictures/<key>.png");
//   3. a fresh photo, then kept in the data directory (an item added since the build).
#pragma once

#include <string>

#include "platform/render/sprite.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace hollowmere {

// The picture of the model for the level ("Room 2", "Tutorial": the name its files are
// shipped under). Models that cannot be keyed (particles, pictures made at run time) are
// photographed every time. Null when nothing could be drawn.
platform::SpriteRef CachedItemPicture(platform::Camera& camera, const platform::SceneObject& model, int size,
                                      const std::string& level);

// The picture's key, 16 hex digits; empty if the model cannot be keyed.
std::string ItemPictureKey(const platform::Camera& camera, const platform::SceneObject& model, int size);
// Where the picture for that key is kept, relative to the data directory; empty if the model
// cannot be keyed.
std::string ItemPictureFile(const platform::Camera& camera, const platform::SceneObject& model, int size);
// The name a level's pictures are shipped under: "Tutorial" for level 0, else "Room N" (the
// names of the browser's level packages too).
std::string ItemPictureLevelName(int level);
// The folder of the level's shipped pictures ("<key>.png" each), as a resource path.
std::string ShippedItemPictureFolder(const std::string& level);

}  // namespace hollowmere
