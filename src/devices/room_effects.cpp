// The colour fade, the fall-out hider and the trigger zone.
#include "devices/room_effects.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/scene/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace hollowmere {

void MaterialChanger::OnFirstFrame() {
    curColor = 0;
    Setup();
    started_ = true;
    StartRoutine(Fade());
}

void MaterialChanger::OnEnable() {
    // Before the first frame the ranges are not set up, and `OnFirstFrame` starts the fade itself,
    // so an earlier enable must start nothing.
    if (started_) StartRoutine(Fade());
}

void MaterialChanger::Setup() {
    if (colors.empty()) return;
    size_t count = colors.size();
    const platform::Color& current = colors[static_cast<size_t>(curColor) % count];
    // The remainder wraps the last colour to the first: with three colours, index 2 fades to index
    // 0. A single colour gives ranges of 0 and stays still.
    const platform::Color& next = colors[static_cast<size_t>(curColor + 1) % count];
    curR = current.r;
    curG = current.g;
    curB = current.b;
    rRange = next.r - current.r;
    gRange = next.g - current.g;
    bRange = next.b - current.b;
    if (material) material->color = current;
}

void MaterialChanger::NextColor() {
    if (!colors.empty()) curColor = (curColor + 1) % static_cast<int>(colors.size());
}

platform::Routine MaterialChanger::Fade() {
    if (colors.empty()) co_return;
    // The fade is measured from these copies because `curR`, `curG` and `curB` are overwritten
    // every frame; adding to those would pile up the steps.
    float startR = curR, startG = curG, startB = curB;
    float t = 0;
    while (true) {
        curR = startR + t * rRange;
        curG = startG + t * gRange;
        curB = startB + t * bRange;
        // Alpha is held at 1 during the fade, whatever the list's colours carry.
        if (material) material->color = platform::Color(curR, curG, curB, 1);
        co_await platform::NextFrame{};
        t += platform::Time::deltaTime() / time;
        if (t >= 1) {
            // `curColor` is read again only here, so one `NextColor` during the fade from 0 to 1
            // makes the next fade start from 2.
            curColor = (curColor + 1) % static_cast<int>(colors.size());
            Setup();
            startR = curR;
            startG = curG;
            startB = curB;
            t = 0;
        }
    }
}

void SelfDeactivator::Update() {
    // Once hidden, the object is not shown again from here, even if it is moved back above `minY`.
    if (object().activeSelf() && transform().position().y < minY) object().SetActive(false);
}

// The tag may sit on the collider's own object or on the root of the body it belongs to.
void ColliderDetector::OnTriggerEnter(platform::Collider& other) {
    if (other.object().tag == kLooseTag) {
        // Returning here keeps the chain from running a second time when the body's object carries
        // the tag too.
        NextAction();
        return;
    }
    // Climbs from the collider's own object to the nearest one with a `Rigidbody`. Only that
    // object's tag counts: the search ends there even if the tag differs, and without a body
    // nothing runs.
    for (platform::Transform* t = &other.transform(); t; t = t->parent()) {
        if (!t->object().GetComponent<platform::Rigidbody>()) continue;
        if (t->object().tag == kLooseTag) NextAction();
        return;
    }
}

REGISTER_COMPONENT(MaterialChanger, platform::Component, FIELD(material), FIELD(colors), FIELD(time),
                   FIELD(curColor), FIELD(curR), FIELD(curG), FIELD(curB), FIELD(rRange), FIELD(gRange), FIELD(bRange));
REGISTER_COMPONENT(SelfDeactivator, platform::Component, FIELD(minY));
REGISTER_COMPONENT(ColliderDetector, RoomObject);

}  // namespace hollowmere
