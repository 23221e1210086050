#pragma once

#include "engine/render/sprite.h"
#include "engine/render/triangle_batch.h"
#include "engine/scene/component.h"

namespace Engine {

struct View;

// Which way a flat picture is turned.
enum class Facing {
    Ground,  // lies in its object's XZ plane, top toward +Z
    Front,   // stands in its object's XY plane
    Camera,  // faces the camera squarely
    Upright, // stays vertical and turns toward the camera
    Velocity // for particles: faces the camera, top toward where it is going
};
BOOST_DESCRIBE_ENUM(Facing, Ground, Front, Camera, Upright, Velocity)

// One picture placed in the world, by the point that its pivot stands on and its full width and height as vectors.
struct WorldQuad {
    Vec3 anchor, across, up;
    Color color;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

// What sprites and particles share: unlit, see-through pictures in the world, all drawn in one batch after the solid
// models. Those on the ground come first; then a lower order is drawn earlier, and equal orders from far to near.
class QuadRenderer : public Component {
    DECLARE_COMPONENT(QuadRenderer, Component)

public:
    Asset<Sprite> sprite;
    BlendMode blend = BlendMode::Alpha;
    Facing facing = Facing::Camera;
    Vec2 pivot{0.5f, 0.5f};
    int order = 0;
    float nearer = 0.0f; // drawn as if this much closer to the eye, to show in front of the body that it is inside

    static ActiveList<QuadRenderer>& Enabled();
    // Adds a quad that lies on the ground, lifted toward the eye so that the ground's bumps do not cut it.
    static void AddGroundQuad(TriangleBatch& batch, const View& view, const Texture& texture, const WorldQuad& quad);

    virtual bool IsInSight(const View& view) const = 0;
    virtual void Draw(TriangleBatch& batch, const View& view) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Unit vectors along the picture's width and height.
    std::pair<Vec3, Vec3> Axes(const View& view) const;
    void AddQuad(TriangleBatch& batch, const View& view, const WorldQuad& quad) const;

private:
    ListSlot _slot;
};

} // namespace Engine
