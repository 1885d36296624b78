// Lights and their rosters; see light.h. A light joins its roster when first created in the
// scene and leaves it when destroyed; drawing skips those inactive or disabled.
#include "platform/render/light.h"

#include <algorithm>

#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {
// Keeps one list per light type, in the order OnCreate ran, and picks from it the lights a frame
// is lit with. Both Active() functions and GatherLighting walk these lists anew on each call, so
// switching a lamp on or off needs no bookkeeping here. The lists hold bare pointers, so the
// destructors must take each light out before its memory goes.
template <class T> std::vector<T*>& Roster() {
    static std::vector<T*> roster;
    return roster;
}
template <class T> void Leave(T* item) {
    auto& r = Roster<T>();
    // For a light destroyed before OnCreate ran, std::remove finds nothing and the erase is empty.
    r.erase(std::remove(r.begin(), r.end(), item), r.end());
}
}  // namespace

DirectionalLight::~DirectionalLight() { Leave(this); }
void DirectionalLight::OnCreate() { Roster<DirectionalLight>().push_back(this); }

Vec3 DirectionalLight::direction() const { return glm::normalize(transform().forward()); }

const std::vector<const DirectionalLight*>& DirectionalLight::Active() {
    static std::vector<const DirectionalLight*> lights;
    lights.clear();
    for (const DirectionalLight* light : Roster<DirectionalLight>()) {
        // Only lights that pass the test below use up the limit: with five lamps and the first
        // disabled, the second, third and fourth are listed.
        if (static_cast<int>(lights.size()) == kMaxLights) break;
        if (light->isActiveAndEnabled()) lights.push_back(light);
    }
    return lights;
}

AmbientLight::~AmbientLight() { Leave(this); }
void AmbientLight::OnCreate() { Roster<AmbientLight>().push_back(this); }

const AmbientLight* AmbientLight::Active() {
    for (const AmbientLight* light : Roster<AmbientLight>())
        if (light->isActiveAndEnabled()) return light;
    return nullptr;
}

SceneLighting GatherLighting(Color fallbackAmbient) {
    SceneLighting lighting;
    const AmbientLight* sceneAmbient = AmbientLight::Active();
    lighting.ambient = sceneAmbient ? sceneAmbient->value() : fallbackAmbient;
    // Walks the roster itself instead of calling Active(), so a list a caller holds from there is
    // not refilled.
    for (const DirectionalLight* light : Roster<DirectionalLight>()) {
        if (lighting.count == DirectionalLight::kMaxLights) break;
        if (!light->isActiveAndEnabled()) continue;
        lighting.directions[static_cast<size_t>(lighting.count)] = light->direction();
        lighting.radiance[static_cast<size_t>(lighting.count)] = light->radiance();
        ++lighting.count;
    }
    return lighting;
}

REGISTER_COMPONENT(DirectionalLight, Component, FIELD(color), FIELD(intensity));
REGISTER_COMPONENT(AmbientLight, Component, FIELD(color), FIELD(intensity));

}  // namespace platform
