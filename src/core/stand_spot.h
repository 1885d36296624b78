// The places the hero stands at. The spot the hero belongs to is inactive (marker and
// collider hidden); every other spot is tappable and runs its actions, usually a walk there.
// Going back (the HUD's return button) means prevSpot, unless a subclass says otherwise.
#pragma once

#include <vector>

#include "core/interactable.h"

namespace platform {
class Transform;
}

namespace hollowmere {

class ObjectAction;

class StandSpot : public Interactable {
public:
    StandSpot* prevSpot = nullptr;
    platform::Transform* point = nullptr;  // where the hero stands and faces; drags write the heading back
    bool isRotatable = false;
    float minYAngle = 0;  // equal bounds: the heading is free; min above max: the range wraps through 0
    float maxYAngle = 0;
    float cameraDistance = 0;
    std::vector<ObjectAction*> objectActions;

    void OnClicked() override;
    virtual void MoveBackward();
};

// Going back runs actions of its own; prevSpot only tells the HUD there is a way back.
class CustomBackSpot : public StandSpot {
public:
    std::vector<ObjectAction*> backActions;

    void MoveBackward() override;
};

// Going back walks to prevSpot through intermediate placements.
class ExtraBackSpot : public StandSpot {
public:
    std::vector<platform::Transform*> extraPoints;

    void MoveBackward() override;
};

}  // namespace hollowmere
