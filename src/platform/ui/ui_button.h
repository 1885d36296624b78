// UiButton: a tap target. A tap that begins and ends on the button clicks it: onClick runs
// (for code), then the operation named in the scene file is called on the target component.
// The operation is checked once the scene file is loaded (and again when a button made in code
// is created); an unknown one is a content error.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/math/math.h"
#include "platform/scene/registry.h"

namespace platform {

class UiButton : public Component {
public:
    bool interactable = true;
    Component* target = nullptr;  // whose operation a click calls
    std::string operation;        // the name of an OPERATION of the target's type; "" for none
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    std::function<void()> onClick;

    void SetInteractable(bool on) { interactable = on; }
    // Own flag and every fade group above.
    bool IsInteractable() const;
    bool pressed() const;
    // What the button's image is multiplied by: pressed, disabled or neither.
    Color tint() const;

    // What a tap does, callable from code.
    void Click();

    void OnCreate() override;
    std::optional<ContentProblem> CheckLoaded() const override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The operation to call, or null for none; a name the target lacks ends the game with a
    // content error naming the object and the field.
    const ComponentField* ResolveOperation() const;
};

}  // namespace platform
