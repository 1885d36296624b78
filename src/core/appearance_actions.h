// Actions that change what the player sees without moving anything: sprites and their
// tints, the colour of newly emitted particles, the brightness of the scene's lamps.
// Each continues its chain at once.
#pragma once

#include <vector>

#include "core/interactable.h"
#include "core/object_action.h"
#include "platform/math/math.h"
#include "platform/render/particles.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace hollowmere {

class RoomController;

// Shows the sprite, then tints it.
class SetSprite : public ObjectAction {
public:
    platform::SpriteRenderer* spriteRenderer = nullptr;
    platform::SpriteRef sprite;
    platform::Color color;

protected:
    void DoAction() override;
};

// Tints with the colour picked by the source object's int "value".
class SetSpriteColorFromValue : public ObjectAction {
public:
    platform::SpriteRenderer* spriteRenderer = nullptr;
    std::vector<platform::Color> colors;
    RoomObject* sourceIntValue = nullptr;

protected:
    void DoAction() override;
};

// Particles already out keep their colour; only new ones take this one.
class SetParticleColor : public ObjectAction {
public:
    platform::ParticleEmitter* particle = nullptr;
    platform::Color color;

protected:
    void DoAction() override;
};

// Shows on `renderer` whatever sprite `rendererToFollow` shows now.
class FollowSprite : public ObjectAction {
public:
    platform::SpriteRenderer* renderer = nullptr;
    platform::SpriteRenderer* rendererToFollow = nullptr;

protected:
    void DoAction() override;
};

// Sets the intensity of the game scene's directional lights, the first ones first.
class ChangeLights : public ObjectAction {
public:
    RoomController* roomController = nullptr;
    std::vector<float> intensities;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
