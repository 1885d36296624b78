// Materials and the set of live ones; see material.h.
#include "platform/render/material.h"

#include <unordered_set>

#include "platform/scene/registry.h"

namespace platform {

namespace {
std::unordered_set<const Material*>& LiveMaterials() {
    static std::unordered_set<const Material*> live;
    return live;
}
}  // namespace

Material::Material() { LiveMaterials().insert(this); }
Material::~Material() { LiveMaterials().erase(this); }

bool Material::IsLive(const Material* material) { return material && LiveMaterials().count(material) > 0; }

REGISTER_COMPONENT(Material, Component, FIELD(color), FIELD(emission), FIELD(unlit));

}  // namespace platform
