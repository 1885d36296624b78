// The book's turn. Like every pointer drag of the game it is scaled by a nominal 1/60 s
// frame, so the same drag turns it as far at any frame rate, and it turns only while the
// finger is held.
#include "tutorial/tutorial_item_preview.h"

#include <algorithm>

#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "tutorial/steps.h"

namespace hollowmere {

namespace {
constexpr float kNominalFrame = 1.0f / 60.0f;
}

void TutorialItemPreview::Update() {
    using platform::Input;
    if (!LessonRunning()) return;
    if (Input::GetPointerDown()) origin = platform::Vec3(Input::pointerPosition(), 0);
    if (Input::GetPointer()) TurnStep();
}

bool TutorialItemPreview::LessonRunning() const {
    return step3 && step3->isInventoryOpened && step3->isBookSelected && !step3->isBookRotated;
}

void TutorialItemPreview::TurnStep() {
    const platform::Vec2 pointer = platform::Input::pointerPosition();
    deltaX = (pointer.x - origin.x) * 1000.0f / static_cast<float>(std::max(platform::Screen::height(), 1));
    origin = platform::Vec3(pointer, 0);
    if (deltaX > 0) {
        const float turn = deltaX * kNominalFrame * rotationSpeed;
        transform().Rotate(platform::Vec3(0, -turn, 0), true);
        totalRotation += turn;
    }
    if (totalRotation >= kTurnToFinish) {
        platform::Vec3 euler = transform().eulerAngles();
        euler.y = 180;
        transform().SetEulerAngles(euler);
        step3->RotateBook();
    }
}

REGISTER_COMPONENT(TutorialItemPreview, ItemPreview, FIELD(step3));

}  // namespace hollowmere
