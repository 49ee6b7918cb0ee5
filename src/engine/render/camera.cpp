/*
 * Keeps the list of enabled cameras and converts points between the world and the picture.
 * OnEnable() and OnDisable() maintain the list that main() and Running() read. The conversions and
 * CurrentView() share HalfSpread(), so that picking agrees with what is drawn.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/display.h"

namespace quindle {
namespace {

constexpr float kUsualAspect = 9.0f / 16;

std::vector<Ref<Camera>> runningCameras;

}  // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::main() {
    for (auto camera = runningCameras.rbegin(); camera != runningCameras.rend(); ++camera) {
        if (*camera && !(*camera)->target) return *camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::Running() {
    return {runningCameras.begin(), runningCameras.end()};
}

void Camera::Describe(Fields& fields) {
    FIELDS(fieldOfView, nearClip, farClip, cullingMask, backgroundColor, target, drawsDepth);
}

void Camera::Validate() const {
    Require(fieldOfView > 0 && fieldOfView < 180, "the field of view must lie between 0 and 180 degrees");
    Require(nearClip > 0 && farClip > nearClip, "the near clip must lie between 0 and the far clip");
}

void Camera::OnEnable() {
    runningCameras.emplace_back(this);
}

void Camera::OnDisable() {
    // Entries that have become null are dropped along with this camera.
    std::erase_if(runningCameras, [this](Camera* camera) { return !camera || camera == this; });
}

Vec2 Camera::pixelSize() const {
    return target ? Vec2(target->width(), target->height()) : Display::size();
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(pixelSize(), 1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    constexpr float kNearestDepth = 1e-6f;
    const Vec3 local = glm::conjugate(object()->Rotation()) * (point - Position());
    // Avoids dividing by zero in the camera's own plane; the returned z is still the true
    // distance.
    const float depth = std::abs(local.z) < kNearestDepth ? kNearestDepth : local.z;
    return {Vec2(local) / (HalfSpread() * depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    // Undoes WorldToScreen(): pixels become -1 to 1, then an offset that grows with the distance
    // z.
    const Vec2 fromCentre = Vec2(screenPoint) / pixelSize() * 2.0f - 1.0f;
    return Position() + object()->Rotation() * (Vec3(fromCentre * HalfSpread(), 1) * screenPoint.z);
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    return {Position(), Normalized(ScreenToWorld({screenPoint, 1}) - Position())};
}

View Camera::CurrentView() const {
    const Vec2 spread = HalfSpread();
    const Vec2 edge = spread * nearClip;
    const Mat4 projection = glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, nearClip, farClip);
    // Moves the eye to the origin first, then undoes its rotation.
    const Mat4 toCamera = glm::translate(glm::mat4_cast(glm::conjugate(object()->Rotation())), -Position());
    // The overlay layer is removed whatever cullingMask says, since Canvas::DrawObject() draws
    // those objects.
    return {.toClipSpace = projection * toCamera,
            .size = pixelSize(),
            .eye = Position(),
            .right = object()->Right(),
            .up = object()->Up(),
            .forward = object()->Forward(),
            .focalLength = pixelSize().y / 2 / spread.y,
            .layers = cullingMask & ~(1u << kOverlayLayer)};
}

Vec2 Camera::HalfSpread() const {
    const Vec2 size = pixelSize();
    const float aspect = size.x / size.y;
    // At an aspect of 0.5 the factor is 0.5625 / 0.5 = 1.125, and the width, 1.125 * 0.5, equals
    // that of a 9:16 picture. Wider pictures keep the height and gain width.
    const float height = std::tan(fieldOfView * kDegToRad / 2) * std::max(1.0f, kUsualAspect / aspect);
    return {height * aspect, height};
}

}  // namespace quindle
