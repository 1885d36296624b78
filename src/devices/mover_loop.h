// Objects that glide along a line at one unit a second once activated and jump back to the
// start at the end, forever: a conveyor, or a train of objects spaced `speed` apart by their
// place `value` in the train.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "core/orientation.h"

namespace hollowmere {

class MoverLoop : public RoomObject {
public:
    bool isActivated = false;
    float activationTime = 0;  // game clock seconds
    float speed = 1;           // spacing between consecutive places in the train
    int value = 0;             // this object's place in the train (not the int map's "value")
    float minPos = 0;
    float maxPos = 1;
    Orientation orientation = Orientation::X;

    float posRange = 1;  // runtime: maxPos - minPos

    // Where on the line the object stands at that clock time; always in [minPos, maxPos).
    float PositionAt(double clock) const;

    void OnStart() override;
    void OnClicked() override {}
    void Update() override;
};

class ActivateMoverLoop : public ObjectAction {
public:
    std::vector<MoverLoop*> moverLoops;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
