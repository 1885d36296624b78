// The magnet's force: added once a frame as a continuous force, which the physics step spreads
// over the frame.
#include "devices/magnet.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace hollowmere {

void Magnet::OnStart() { targetRb = target ? target->object().GetComponent<platform::Rigidbody>() : nullptr; }

void Magnet::Update() {
    if (!isOn || !targetRb) return;
    platform::Vec3 d = transform().position() - target->position();
    float length = glm::length(d);
    dir = length > kTinyDistance ? d / length : platform::Vec3(0);
    targetRb->AddForce((isAttract ? dir : -dir) * power, platform::ForceMode::Force);
}

void SwitchMagnet::DoAction() {
    magnet->isOn = !magnet->isOn;
    NextAction();
}

REGISTER_COMPONENT(Magnet, RoomObject, FIELD(target), FIELD(isOn), FIELD(isAttract), FIELD(power), FIELD(targetRb),
                   FIELD(dir), OPERATION(Switch), OPERATION(ChangeCharge));
REGISTER_COMPONENT(SwitchMagnet, ObjectAction, FIELD(magnet).Required());

}  // namespace hollowmere
