// The action steps and checkers through which the tutorial room's chains speak to the
// tutorial: ending it, filling and emptying its inventory, and asking which step runs and
// what the player holds.
#pragma once

#include <vector>

#include "core/object_action.h"

namespace hollowmere {

class TutorialController;

// Shows the tutorial's completion panel; nothing after it runs.
class TutorialCompleteLevel : public ObjectAction {
public:
    TutorialController* tutorialController = nullptr;

protected:
    void DoAction() override;
};

// Adds the ids in order to the tutorial's inventory and presents them in its pop-up.
class TutorialObtainItem : public ObjectAction {
public:
    TutorialController* tutorialController = nullptr;
    std::vector<int> itemIds;

protected:
    void DoAction() override;
};

// Takes out the first occurrence of each id, in order.
class TutorialRemoveItem : public ObjectAction {
public:
    TutorialController* tutorialController = nullptr;
    std::vector<int> itemIds;

protected:
    void DoAction() override;
};

// Compares the running step's index with `progresses`: with `isAnd` every entry must equal it,
// otherwise one is enough. An empty list answers `isAnd`.
class TutorialChecker : public ObjectChecker {
public:
    TutorialController* tutorialController = nullptr;
    std::vector<int> progresses;
    bool isAnd = false;

    bool Check() override;
};

// The item in the tutorial's hand is `itemId`.
class TutorialEquippedChecker : public ObjectChecker {
public:
    TutorialController* tutorialController = nullptr;
    int itemId = -1;

    bool Check() override;
};

}  // namespace hollowmere
