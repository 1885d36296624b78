// Appearance writers: they set the renderer components' own fields, which the renderer
// reads when it next draws.
#include "core/appearance_actions.h"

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

REGISTER_COMPONENT(SetSprite, ObjectAction, FIELD(spriteRenderer), FIELD(sprite), FIELD(color));
REGISTER_COMPONENT(SetSpriteColorFromValue, ObjectAction, FIELD(spriteRenderer), FIELD(colors), FIELD(sourceIntValue));
REGISTER_COMPONENT(SetParticleColor, ObjectAction, FIELD(particle), FIELD(color));
REGISTER_COMPONENT(FollowSprite, ObjectAction, FIELD(renderer), FIELD(rendererToFollow));

}  // namespace hollowmere
