// Action steps and their conditions. An action asks its checkers in order, does its work
// when all agree, and hands on to its next actions, at once or when its motion ends.
// Chains run depth first within one call stack; nothing is queued.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace hollowmere {

class ObjectChecker : public platform::Component {
public:
    // A pure test: it changes no state. The base condition never holds.
    virtual bool Check() { return false; }
};

class ObjectAction : public platform::Component {
public:
    std::vector<ObjectChecker*> objectCheckers;
    std::vector<ObjectAction*> nextActions;

    // The only way an action starts: stops at the first checker that says no.
    void Execute();
    void NextAction();

protected:
    virtual void DoAction() {}
};

// Hides its object at its first frame unless a restored game has already placed it.
class ObjectHider : public platform::Component {
public:
    void SetSaved() { isSaved_ = true; }
    bool isSaved() const { return isSaved_; }
    void OnFirstFrame() override;

private:
    bool isSaved_ = false;
};

}  // namespace hollowmere
