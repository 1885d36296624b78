// The book's model in the first inventory lesson: instead of turning freely it turns only
// under a drag to the right, and once it has turned 150 degrees it lies face up (turned to
// 180) and the lesson moves on. Drags to the left and up or down do not turn it.
#pragma once

#include "inventory/item_preview.h"

namespace hollowmere {

class Step3;

class TutorialItemPreview : public ItemPreview {
public:
    Step3* step3 = nullptr;
    float totalRotation = 0;  // runtime: degrees turned so far

    static constexpr float kTurnToFinish = 150;

    void Update() override;

private:
    bool LessonRunning() const;
    void TurnStep();
};

}  // namespace hollowmere
