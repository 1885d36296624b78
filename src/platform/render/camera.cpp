// Camera maths. Projection is left-handed with depth in [-1, 1] (GL clip space).
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"
#include "platform/app/screen.h"

namespace platform {

namespace {
// Keeps a roster of created cameras and converts between world space and screen pixels. A camera
// joins the roster in OnCreate and leaves it in its destructor. Both conversions go through
// ViewProjection(): WorldToScreenPoint applies it, ScreenPointToRay inverts it, and
// ScreenToWorldPoint walks along the resulting ray. Screen size is read on each call, so results
// follow a resize.
std::vector<Camera*>& Roster() {
    static std::vector<Camera*> roster;
    return roster;
}
}  // namespace

Camera::~Camera() {
    auto& r = Roster();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Camera::OnCreate() { Roster().push_back(this); }

const std::vector<Camera*>& Camera::All() { return Roster(); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// The vertical field of view that spans `horizontalDegrees` across at the screen's aspect.
float Camera::VerticalFor(float horizontalDegrees) const {
    // At aspect 0.5, 60 degrees across needs about 98 degrees vertically.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(horizontalDegrees) / 2) / aspect()));
}

float Camera::effectiveFieldOfView() const {
    if (minHorizontalFieldOfView <= 0) return fieldOfView;
    // The cap never falls below fieldOfView, so capping can only limit the widening.
    float cap = maxFieldOfView > 0 ? std::max(maxFieldOfView, fieldOfView) : 150.0f;
    // A second, smaller width may lift the cap. At aspect 0.5 with fieldOfView 60, minimum width
    // 60 and maximum 80, the result is 80; a capped minimum of 50 raises it to about 86.
    if (minCappedHorizontalFieldOfView > 0) cap = std::max(cap, std::min(VerticalFor(minCappedHorizontalFieldOfView), 150.0f));
    return std::max(fieldOfView, std::min(VerticalFor(minHorizontalFieldOfView), cap));
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    Vec3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the view's height.
        float h = orthographicSize, w = orthographicSize * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(effectiveFieldOfView()), aspect(), nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 px) const {
    Vec2 ndc{px.x / Screen::width() * 2 - 1, px.y / Screen::height() * 2 - 1};
    Mat4 inv = glm::inverse(ViewProjection());
    Vec4 nearPoint = inv * Vec4(ndc, -1, 1);
    Vec4 farPoint = inv * Vec4(ndc, 1, 1);
    // Dividing by w undoes the projection; the ray therefore starts on the near plane, not at the
    // camera.
    Vec3 a = Vec3(nearPoint) / nearPoint.w;
    Vec3 b = Vec3(farPoint) / farPoint.w;
    return Ray{a, glm::normalize(b - a)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec4 clip = ViewProjection() * Vec4(world, 1);
    Vec3 ndc = Vec3(clip) / clip.w;
    // The returned z is distance along the camera's forward axis, which is what ScreenToWorldPoint
    // takes back.
    float distance = glm::dot(world - transform().position(), transform().forward());
    return {(ndc.x + 1) * 0.5f * Screen::width(), (ndc.y + 1) * 0.5f * Screen::height(), distance};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 p) const {
    Ray r = ScreenPointToRay({p.x, p.y});
    float along = glm::dot(r.direction, transform().forward());
    // Depth is measured from the camera's own plane, so an orthographic origin steps back from the
    // near plane; perspective rays all meet at the camera's position.
    Vec3 base = orthographic ? r.origin - transform().forward() * nearClip : transform().position();
    // A slanted ray must run further to reach the same depth: with along at 0.8, depth 4 takes 5
    // units.
    return base + r.direction * (p.z / (along == 0 ? 1 : along));
}

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (auto& o : Runtime::Get().objects())
        for (auto& c : o->components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()))
                if (cam->isActiveAndEnabled() && !cam->drawOverUI && (!best || cam->depth < best->depth)) best = cam;
    return best;
}

REGISTER_COMPONENT(Camera, Component, FIELD(orthographic), FIELD(fieldOfView), FIELD(minHorizontalFieldOfView), FIELD(maxFieldOfView),
                   FIELD(minCappedHorizontalFieldOfView), FIELD(orthographicSize),
                   FIELD(nearClip), FIELD(farClip), FIELD(clearColor), FIELD(clearDepthOnly), FIELD(depth),
                   FIELD(cullingMask), FIELD(drawOverUI));

}  // namespace platform
