// Pictures that change on their own or when told: `SpriteDisplay` steps through its list when
// a `SpriteDisplayAction` says so (that action ends its chain); `SpriteAnim` loops its list.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
}

namespace hollowmere {

class SpriteDisplay : public RoomObject {
public:
    std::vector<platform::SpriteRef> sprites;
    int pos = 0;                                         // runtime: the picture shown
    platform::SpriteRenderer* spriteRenderer = nullptr;  // runtime: the object's own

    void OnClicked() override {}
    void OnStart() override;
    // One picture forward or back, wrapping round.
    void UpdateSprite(bool isForward);

private:
    void Show();
};

// Steps a display; its own next actions never run.
class SpriteDisplayAction : public ObjectAction {
public:
    SpriteDisplay* spriteDisplay = nullptr;
    bool isForward = true;

protected:
    void DoAction() override;
};

class SpriteAnim : public platform::Component {
public:
    std::vector<platform::SpriteRef> sprites;
    float wait = 0;  // seconds a picture
    platform::SpriteRenderer* spriteRenderer = nullptr;

    void OnFirstFrame() override;
    // Deactivation stops the loop; it starts again from the first picture when shown.
    void OnEnable() override;

private:
    platform::Routine Loop();
    bool started_ = false;
};

}  // namespace hollowmere
