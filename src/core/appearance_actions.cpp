// Appearance writers: they set the renderer components' own fields, which the renderer
// reads when it next draws.
#include "core/appearance_actions.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/room_controller.h"
#include "platform/render/light.h"

namespace hollowmere {

void SetSprite::DoAction() {
    spriteRenderer->sprite = sprite;
    spriteRenderer->color = color;
    NextAction();
}

// A source without "value", or a value outside the colours, leaves the tint as it is.
void SetSpriteColorFromValue::DoAction() {
    auto it = sourceIntValue->intValues.find("value");
    if (it != sourceIntValue->intValues.end() && it->second >= 0 && static_cast<size_t>(it->second) < colors.size())
        spriteRenderer->color = colors[static_cast<size_t>(it->second)];
    NextAction();
}

void SetParticleColor::DoAction() {
    particle->SetStartColor(color);
    NextAction();
}

void FollowSprite::DoAction() {
    renderer->sprite = rendererToFollow->sprite;
    NextAction();
}

// Entries beyond the scene's lights have no lamp to change and are passed over.
void ChangeLights::DoAction() {
    const std::vector<platform::DirectionalLight*>& lights = roomController->gameManager->directionalLights;
    const size_t count = std::min(intensities.size(), lights.size());
    for (size_t i = 0; i < count; ++i) lights[i]->intensity = intensities[i];
    NextAction();
}

REGISTER_COMPONENT(SetSprite, ObjectAction, FIELD(spriteRenderer).Required(), FIELD(sprite), FIELD(color));
REGISTER_COMPONENT(SetSpriteColorFromValue, ObjectAction, FIELD(spriteRenderer).Required(), FIELD(colors), FIELD(sourceIntValue).Required());
REGISTER_COMPONENT(SetParticleColor, ObjectAction, FIELD(particle).Required(), FIELD(color));
REGISTER_COMPONENT(FollowSprite, ObjectAction, FIELD(renderer).Required(), FIELD(rendererToFollow).Required());
REGISTER_COMPONENT(ChangeLights, ObjectAction, FIELD(roomController).Required(), FIELD(intensities));

}  // namespace hollowmere
