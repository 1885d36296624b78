// The item models the inventory shows: two copies of every item of the room (by item id), so
// that an item can stand beside itself and selecting never creates objects. The game makes
// its copies at scene start; the tutorial's are placed in its scene in advance.
#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {
class Camera;
class SceneObject;
}

namespace hollowmere {

class ItemPreview;

class ItemPreviewSet : public platform::Component {
public:
    std::vector<platform::SceneObject*> itemObjects1;  // single or left copy, by item id
    std::vector<platform::SceneObject*> itemObjects2;  // right copy, by item id

    void HideAllItemPreviews();
    // Shows the model of the item in hand, if any.
    void SetItemPreview();

    ItemPreview* FirstCopy(int itemId) const;
    ItemPreview* SecondCopy(int itemId) const;

    static constexpr int kPictureSize = 160;

protected:
    virtual int heldItem() const = 0;

    // A copy takes this object's layer, so only the camera that draws this layer sees it,
    // however the model was authored.
    void AdoptLayer(platform::SceneObject& copy) const;
    // An item the room gives no picture gets the one the build made for the level ("Room 2",
    // "Tutorial"), or else one photographed from its first copy, once, and kept in the data
    // directory for later start-ups.
    void DrawMissingPictures(std::vector<platform::SpriteRef>& pictures, platform::Camera* camera,
                             const std::string& level);
};

}  // namespace hollowmere
