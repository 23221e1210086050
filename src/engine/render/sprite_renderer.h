#pragma once

#include "engine/render/quad_renderer.h"

namespace Engine {

// One picture in the world: a blob shadow, a ring, a mark on the ground or a billboard. It lies on the ground unless
// told otherwise, and draws nothing without a sprite.
class SpriteRenderer : public QuadRenderer {
    DECLARE_COMPONENT(SpriteRenderer, QuadRenderer)

public:
    Color color = COLOR_WHITE;
    std::optional<Vec2> size; // in its object's units; the sprite's own size when not given

    SpriteRenderer() { facing = Facing::Ground; }

    bool IsInSight(const View& view) const override;
    void Draw(TriangleBatch& batch, const View& view) override;

private:
    Vec2 WorldSize() const;
};

} // namespace Engine
