// The tutorial's item models for the inventory: both copies of every item are placed in the
// tutorial scene in advance, so nothing is copied at start.
#pragma once

#include "inventory/item_preview_set.h"

namespace hollowmere {

class TutorialManager;

class TutorialItemPreviewController : public ItemPreviewSet {
public:
    TutorialManager* tutorialManager = nullptr;

    // Readies both copies of every item the tutorial room has a model for.
    void Prepare();

protected:
    int heldItem() const override;
};

}  // namespace hollowmere
