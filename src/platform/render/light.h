// Lamps: directional lights shining along their object's forward, and the ambient term.
// The renderer lights with at most three directional lights (the first three enabled);
// an enabled AmbientLight in the scene overrides Renderer::SetAmbient.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"
#include "platform/math/math.h"

namespace platform {

class DirectionalLight : public Component {
public:
    static constexpr int kMaxLights = 3;

    Color color{1, 1, 1, 1};
    float intensity = 1;

    ~DirectionalLight() override;
    void OnCreate() override;

    Vec3 direction() const;  // the way the light travels (unit length)
    Vec3 radiance() const { return Vec3(color.r, color.g, color.b) * intensity; }

    // Up to kMaxLights active and enabled lights, in creation order. The list is kept and
    // refilled by every call, so read it before the next.
    static const std::vector<const DirectionalLight*>& Active();
};

class AmbientLight : public Component {
public:
    Color color{0.2f, 0.2f, 0.22f, 1};
    float intensity = 1;

    ~AmbientLight() override;
    void OnCreate() override;

    Color value() const { return {color.r * intensity, color.g * intensity, color.b * intensity, 1}; }

    // The first active and enabled ambient light, or null.
    static const AmbientLight* Active();
};

// What the lit shaders are given: the lights Active() would list, as directions of travel and
// radiance, and the ambient term (the scene's AmbientLight, else `fallbackAmbient`).
struct SceneLighting {
    std::array<Vec3, DirectionalLight::kMaxLights> directions{};
    std::array<Vec3, DirectionalLight::kMaxLights> radiance{};
    int count = 0;
    Color ambient;
};
SceneLighting GatherLighting(Color fallbackAmbient);

}  // namespace platform
