// Pressed tiles that step through a cycle on every press: CombinationColor through colours,
// CombinationSprite through pictures (also steppable from a chain by EnterCombinationSprite).
// "value" is the index shown; a tile without one shows the first entry at its first press.
// A press sounds and dims the tile at once and steps it when the finger comes up; a release
// missed while the hero was busy cancels the press. A restored "value" shows at once.
#pragma once

#include <vector>

#include "core/object_action.h"
#include "devices/touch_device.h"
#include "platform/math/math.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
}

namespace hollowmere {

class CombinationColor : public TouchDevice {
public:
    std::vector<platform::Color> colors;
    float baseAlpha = 1;
    float touchedAlpha = 0.6f;

    platform::SpriteRenderer* spriteRenderer = nullptr;  // runtime: the tile's own display

    void OnStart() override;
    void Reset() override {}

protected:
    std::optional<platform::Vec3> TapRattleAxis() const override { return std::nullopt; }  // answers its own taps
    void TouchDown(bool hit) override;
    void ReleaseStep() override;
    void LetGo() override;
    void AfterTouch() override;

private:
    void SetAlpha(float alpha);
    int shown_ = -1;  // the index the display shows, -1 for the level's own colour
};

// The pictures and press colours several tiles share.
class CombinationSpriteResource : public platform::Component {
public:
    std::vector<platform::SpriteRef> sprites;
    platform::Color baseColor{1, 1, 1, 1};
    platform::Color touchedColor{0.7f, 0.7f, 0.7f, 1};
};

class CombinationSprite : public TouchDevice {
public:
    CombinationSpriteResource* resource = nullptr;
    platform::SpriteRenderer* targetRenderer = nullptr;  // where the picture shows; the own display when unset

    platform::SpriteRenderer* spriteRenderer = nullptr;  // runtime: the tile's own display

    // One step on through the pictures.
    void UpdateSprite();

    void OnStart() override;

protected:
    std::optional<platform::Vec3> TapRattleAxis() const override { return std::nullopt; }  // answers its own taps
    void TouchDown(bool hit) override;
    void ReleaseStep() override;
    void LetGo() override;
    void AfterTouch() override;

private:
    void Show(int index);
    int shown_ = -1;
};

class EnterCombinationSprite : public ObjectAction {
public:
    CombinationSprite* combinationSprite = nullptr;

protected:
    void DoAction() override;
};

}  // namespace hollowmere
