#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Engine {

struct View;

// A perspective view of the world along its object's forward axis. It fills the screen, and answers without a window.
class Camera : public Component {
    DECLARE_COMPONENT(Camera, Component)

public:
    float fieldOfView = 40.0f;    // from the bottom of the screen to the top
    float narrowestAspect = 0.0f; // a narrower screen keeps this shape's width in sight, and sees more above and below
    float nearPlane = 1.0f;
    float farPlane = 120.0f;
    Color background{0.53f, 0.81f, 0.92f};

    // The camera that was enabled last, which is the one that is drawn. Null without any.
    static Camera* Main();

    int PixelWidth() const;
    int PixelHeight() const;
    // Pixels from the bottom left; z is how far the point lies ahead, and is negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The same, as the camera would show it from that place, turned that way.
    Vec3 WorldToScreenPointFrom(Vec3 world, Vec3 position, Quat rotation) const;
    View MakeView(float aspect) const;

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    // What the last view was made from, so that a frame's many screen points share one.
    struct ViewInputs {
        std::uint32_t poseChange = 0;
        float aspect = 0, fieldOfView = 0, narrowestAspect = 0, nearPlane = 0, farPlane = 0;
        bool operator==(const ViewInputs&) const = default;
    };

    Mat4 ViewProjection(float aspect) const;
    Mat4 MakeViewProjection(float aspect, Vec3 position, Quat rotation) const;

    mutable ViewInputs _viewInputs;
    mutable Mat4 _viewProjection;
};

} // namespace Engine
