// The item models shown in the inventory: two ready copies of every item of the room,
// made once at scene start under this object (which the inventory's panel camera sees),
// so that an item can stand beside itself and selecting never creates objects.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {
class SceneObject;
}

namespace hollowmere {

class GameManager;
class ItemPreview;

class GameItemPreviewController : public platform::Component {
public:
    GameManager* gameManager = nullptr;
    std::vector<platform::SceneObject*> itemObjects1;  // single or left copy, by item id
    std::vector<platform::SceneObject*> itemObjects2;  // right copy, by item id

    void Prepare();
    void HideAllItemPreviews();
    // Shows the model of the item in hand, if any.
    void SetItemPreview();

    ItemPreview* FirstCopy(int itemId) const;
    ItemPreview* SecondCopy(int itemId) const;

    static constexpr int kPictureSize = 160;

private:
    platform::SceneObject* MakeCopy(const platform::SceneObject& model);
    void DrawMissingPictures();
};

}  // namespace hollowmere
