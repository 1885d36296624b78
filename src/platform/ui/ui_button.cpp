// Button state, clicks and the check of the bound operation; see ui_button.h.
#include "platform/ui/ui_button.h"

#include "platform/scene/runtime.h"
#include "platform/ui/ui_fade_group.h"
#include "platform/ui/ui_system.h"

namespace platform {

namespace {

// Binds a button to an operation named in content and works out its state and tint. CheckLoaded
// looks for problems and returns them; ResolveOperation, used by OnCreate and again by each Click,
// turns one into a fatal content error through FailBinding, with OperationsOf listing the valid
// names from the type and its bases. Whether the button is pressed is not stored here but asked of
// UiSystem.
std::string OperationsOf(const TypeInfo& type) {
    std::string names;
    for (const TypeInfo* t = &type; t; t = t->baseInfo())
        for (const ComponentField& f : t->fields)
            if (f.isOperation()) names += (names.empty() ? "" : ", ") + f.name;
    return names.empty() ? "none" : names;
}

[[noreturn]] void FailBinding(const UiButton& button, const std::string& what) {
    const std::string& scene = Runtime::Get().sceneName();
    std::string where = (scene.empty() ? "" : "scene '" + scene + "': ") + "object '" + button.object().path() +
                        "', field 'UiButton.operation'";
    ExitWithContentError(ContentError(where + ": " + what));
}

}  // namespace

bool UiButton::IsInteractable() const {
    return interactable && enabled && UiFadeGroup::StateOf(object()).interactable;
}

bool UiButton::pressed() const {
    // There may be no UI system, in which case no button counts as pressed.
    const UiSystem* ui = Runtime::Get().findSystem<UiSystem>();
    return ui && ui->pressedButton() == this;
}

Color UiButton::tint() const {
    // Tested before pressed(), so a button disabled while held down shows the disabled tint.
    if (!IsInteractable()) return disabledTint;
    if (pressed()) return pressedTint;
    return {1, 1, 1, 1};
}

std::optional<ContentProblem> UiButton::CheckLoaded() const {
    // A button without an operation is valid and needs no target.
    if (operation.empty()) return std::nullopt;
    if (!target) return ContentProblem{"operation", "operation '" + operation + "' has no target"};
    const TypeInfo& type = target->typeInfo();
    if (!type.FindOperation(operation))
        return ContentProblem{"operation", type.name + " has no operation '" + operation + "' (its operations: " +
                                               OperationsOf(type) + ")"};
    return std::nullopt;
}

const ComponentField* UiButton::ResolveOperation() const {
    // FailBinding does not return, so below this line a named operation has a non-null target.
    if (std::optional<ContentProblem> problem = CheckLoaded()) FailBinding(*this, problem->what);
    return operation.empty() ? nullptr : target->typeInfo().FindOperation(operation);
}

// Does not test IsInteractable, so a call from code also works on a disabled button.
void UiButton::Click() {
    const ComponentField* op = ResolveOperation();
    if (onClick) {
        auto callback = onClick;  // the callback may replace itself
        callback();
    }
    // The target is tested again because the callback may have cleared it.
    if (op && target) op->invoke(*target);
}

void UiButton::OnCreate() {
    ResolveOperation();
    Runtime::Get().system<UiSystem>();
}

void UiButton::OnDisable() {
    if (UiSystem* ui = Runtime::Get().findSystem<UiSystem>()) ui->Forget(this);
}

void UiButton::OnDestroy() { OnDisable(); }

REGISTER_COMPONENT(UiButton, Component, FIELD(interactable), FIELD(target), FIELD(operation), FIELD(pressedTint),
                   FIELD(disabledTint));

}  // namespace platform
