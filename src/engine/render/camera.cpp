/*
 * Turns a camera's pose and lens fields into view-projection matrices, and world points into
 * screen pixels. Enabled cameras stand in a shared list in the order they were enabled, and the
 * last is the main one. The latest matrix is kept with the inputs it was made from, so a changed
 * field or a moved object is noticed at the next use.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/view.h"
#include "engine/scene/define_component.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float MIN_DEPTH = 1e-4f;

// Never destroyed, so a camera disabled while the program exits still finds the list.
[[clang::no_destroy]] std::vector<Camera*> enabledCameras;

// Dividing by w gives -1 to 1, which is then scaled to pixels: x 1 at w 2 is 0.5, then 0.75, or
// pixel 600 of 800. A w near zero is replaced for the division, but returned as it is.
Vec3 ToScreen(const Mat4& viewProjection, Vec3 world) {
    const Vec2 screen = Screen::Size();
    const Vec4 clip = viewProjection * Vec4(world, 1.0f);
    const float depth = std::abs(clip.w) < MIN_DEPTH ? MIN_DEPTH : clip.w;
    return {(Vec2(clip) / depth * 0.5f + 0.5f) * screen, clip.w};
}

float Aspect() {
    const Vec2 screen = Screen::Size();
    return screen.x / screen.y;
}

} // namespace

DEFINE_COMPONENT(Camera, fieldOfView, narrowestAspect, nearPlane, farPlane, background)

Camera* Camera::Main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ToScreen(ViewProjection(Aspect()), world);
}

// Goes round the cache, since this pose is not the camera's own.
Vec3 Camera::WorldToScreenPointFrom(Vec3 world, Vec3 position, Quat rotation) const {
    return ToScreen(MakeViewProjection(Aspect(), position, rotation), world);
}

View Camera::MakeView(float aspect) const {
    const Transform& transform = GetTransform();
    const Mat4 viewProjection = ViewProjection(aspect);
    return {viewProjection,    Frustum(viewProjection), transform.Position(),
            transform.Right(), transform.Up(),          transform.Forward()};
}

Mat4 Camera::ViewProjection(float aspect) const {
    // ChangeCount stands for position and rotation. Any new field that shapes the matrix must join
    // ViewInputs, or a stale matrix is returned.
    const ViewInputs inputs{GetTransform().ChangeCount(), aspect, fieldOfView, narrowestAspect, nearPlane, farPlane};
    if (inputs != _viewInputs) {
        _viewProjection = MakeViewProjection(aspect, GetTransform().Position(), GetTransform().Rotation());
        _viewInputs = inputs;
    }
    return _viewProjection;
}

Mat4 Camera::MakeViewProjection(float aspect, Vec3 position, Quat rotation) const {
    const Mat4 unturned = glm::mat4_cast(glm::conjugate(rotation));
    // With narrowestAspect 0.5 and aspect 0.4 the half height grows 1.25 times, and 1.25 * 0.4
    // keeps the width of 0.5. Zero changes nothing.
    const float halfHeight = std::tan(fieldOfView * DEG_TO_RAD / 2) * std::max(narrowestAspect / aspect, 1.0f);
    return glm::perspectiveLH_NO(2 * std::atan(halfHeight), aspect, nearPlane, farPlane) *
           glm::translate(unturned, -position);
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    // The camera enabled before this one becomes the main one again.
    std::erase(enabledCameras, this);
}

void Camera::Validate() const {
    if (fieldOfView <= 0.0f || fieldOfView >= 180.0f || nearPlane <= 0.0f || farPlane <= nearPlane)
        ReportProblem("fieldOfView, nearPlane and farPlane leave nothing in sight");
}

} // namespace Engine
