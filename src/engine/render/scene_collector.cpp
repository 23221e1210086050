/*
 * Gathers what one view can see into mesh draws, two batches of quads and the circles of the
 * radial mask. The mask comes before the meshes, which are tested against its zones, and the
 * lights come before the shadows, which slide by the key direction. Shadows go into the ground
 * batch ahead of the ground quads. The lists belong to the collector and are refilled by each
 * Collect, so a capture replaces what the last frame gathered.
 */
#include "engine/render/scene_collector.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/radial_mask.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/view.h"

#include <glm/gtc/color_space.hpp>

#include <tuple>

namespace Engine {
namespace {

constexpr int BLOB_SIDE = 32;
constexpr float BLOB_CORE = 0.62f;
// A prop's shadow slides away from the key light by this share of its radius.
constexpr float SHADOW_SLIDE = 0.5f;
constexpr float MIN_CIRCLE_EDGE = 0.01f;

Texture MakeBlob() {
    std::vector<Pixel> pixels;
    for (int y = 0; y < BLOB_SIDE; ++y) {
        for (int x = 0; x < BLOB_SIDE; ++x) {
            // Maps 0 to 31 onto -1 to 1, so the distance is 1 at the middle of a side. Alpha is
            // full up to the core, then fades to 0 there, and the corners stay clear.
            const float distance = glm::length(Vec2(x, y) * (2.0f / (BLOB_SIDE - 1)) - 1.0f);
            pixels.push_back(Pixel::From(COLOR_WHITE.WithAlpha(1.0f - glm::smoothstep(BLOB_CORE, 1.0f, distance))));
        }
    }
    return {BLOB_SIDE, BLOB_SIDE, std::move(pixels)};
}

Vec4 Channels(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

Vec4 Linear(const Color& color) {
    // White and black are the same in both spaces, so the costly conversion is skipped. Below,
    // negative channels are raised to 0 because a power of them is undefined.
    if (color == COLOR_WHITE || color == COLOR_BLACK)
        return Channels(color);
    return glm::convertSRGBToLinear(glm::max(Channels(color), 0.0f));
}

MeshLights LightsOf(const Lighting& lighting) {
    return {.keyDirection = {Normalized(lighting.keyDirection), 0.0f},
            .keyColor = Linear(lighting.keyColor),
            .fillDirection = {Normalized(lighting.fillDirection), 0.0f},
            .fillColor = Linear(lighting.fillColor),
            .skyColor = Linear(lighting.skyColor),
            .groundColor = Linear(lighting.groundColor),
            .rimColor = Linear(lighting.rimColor)};
}

template <class Circle>
void NoteIfSeen(const Circle& circle, const View& view, std::vector<Vec4>& circles) {
    const Vec3 center = circle.GetTransform().Position();
    // Packed as x, z, radius and edge, the layout that the helpers below read. The edge is held
    // above 0.
    if (circle.radius > 0.0f && view.frustum.Touches(center, circle.radius + circle.edge))
        circles.emplace_back(center.x, center.z, circle.radius, std::max(circle.edge, MIN_CIRCLE_EDGE));
}

// Empties the list into the shader's slots, those circles first that come nearest to the middle of the view.
void KeepNearest(std::vector<Vec4>& circles, const View& view, std::span<Vec4> slots) {
    // The point where the line of sight meets the height y = 0: from a height of 10 with forward.y
    // at -0.5, it is 20 units along. The floor of 0.1 covers a view that is level or looks up.
    const Vec3 middle = view.position + view.forward * (view.position.y / std::max(-view.forward.y, 0.1f));
    std::ranges::sort(circles, {}, [&](const Vec4& circle) {
        // Measured to the rim: a circle of radius 8 at distance 10 gives 2 and goes before one of
        // radius 1 at distance 5, which gives 4.
        return glm::distance(Vec2(circle), Vec2(middle.x, middle.z)) - circle.z;
    });
    // Drops the farthest when there are too many and fills up with NONE when there are too few.
    circles.resize(slots.size(), MaskCircles::NONE);
    std::ranges::copy(circles, slots.begin());
    // The same list is used next for the lights.
    circles.clear();
}

bool TouchesAny(const Bounds& box, std::span<const Vec4> circles) {
    return std::ranges::any_of(circles, [&](const Vec4& circle) {
        // The point of the box's footprint nearest to the center decides: for a box from x = 2 to
        // 4 and a circle of radius 3 at x = 0, level in z, 4 is less than 9, so they touch.
        const Vec2 nearest = glm::clamp(Vec2(circle), Vec2(box.min.x, box.min.z), Vec2(box.max.x, box.max.z));
        return SqrLength(nearest - Vec2(circle)) < circle.z * circle.z;
    });
}

} // namespace

SceneCollector::SceneCollector() : _blob(MakeBlob()) {}

void SceneCollector::Collect(const View& view) {
    _meshes.draws.clear();
    _groundQuads.Clear();
    _raisedQuads.Clear();
    _meshes.lights = LightsOf(SceneLighting::Current());
    CollectMask(view);
    MeshRenderer::Enabled().ForEach([&](MeshRenderer& renderer) { CollectMesh(renderer, view); });
    CollectQuads(view);
}

void SceneCollector::CollectMask(const View& view) {
    DrainedZone::Enabled().ForEach([&](const DrainedZone& zone) { NoteIfSeen(zone, view, _circles); });
    KeepNearest(_circles, view, _meshes.mask.zones);

    // Without an active controller the default look stays and there are no lights, but the zones
    // are still drawn.
    DrainedLook look;
    if (const RadialMaskController* controller = RadialMaskController::Current()) {
        look = static_cast<const DrainedLook&>(*controller);
        for (const RadialMask* mask : controller->ShownMasks())
            if (mask && mask->IsActiveAndEnabled())
                NoteIfSeen(*mask, view, _circles);
    }
    KeepNearest(_circles, view, _meshes.mask.lights);
    _meshes.mask.drainedTint = Channels(look.drainedTint);
    _meshes.mask.edgeColor = Channels(look.edgeColor);
}

void SceneCollector::CollectMesh(MeshRenderer& renderer, const View& view) {
    if (!renderer.GetModel() || renderer.color.a <= 0.0f || renderer.cutoff >= 1.0f)
        return;
    const Bounds& bounds = renderer.WorldBounds();
    // Bounds without any extent have nothing to show.
    if (!view.frustum.Touches(bounds) || bounds.min == bounds.max)
        return;

    const MeshInstance instance{.rows = glm::transpose(renderer.GetTransform().WorldMatrix()),
                                .baseColor = Linear(renderer.color),
                                .emission = Linear(renderer.emission),
                                .cutoff = renderer.cutoff,
                                .outlineColor = Linear(renderer.outlineColor),
                                .outlineWidth = renderer.outlineWidth};
    _meshes.draws.push_back({renderer.GetModel().get(), instance, renderer.BoneRows(), view.DepthOf(bounds.Center()),
                             renderer.drainable && TouchesAny(bounds, _meshes.mask.zones),
                             Channels(renderer.silhouette)});
    if (renderer.shadow > 0.0f)
        AddShadow(renderer, view);
}

void SceneCollector::AddShadow(const MeshRenderer& renderer, const View& view) {
    const Transform& transform = renderer.GetTransform();
    const float radius = renderer.shadow * std::abs(transform.WorldScale().x);
    // The key direction points toward the light, so its x and z are negated and its height
    // dropped. With direction (0.6, 0.8, 0) and radius 2, the shadow moves 0.6 toward -x.
    const Vec3 slide = Vec3(_meshes.lights.keyDirection) * Vec3(-1.0f, 0.0f, -1.0f) * (radius * SHADOW_SLIDE);
    Color color = SceneLighting::Current().shadowColor;
    // The shadow fades with its model: alpha 0.5 and cutoff 0.5 leave a quarter of it.
    color.a *= renderer.color.a * (1.0f - renderer.cutoff);
    QuadRenderer::AddGroundQuad(
        _groundQuads, view, _blob,
        {transform.Position() + slide, VEC_RIGHT * (2.0f * radius), VEC_FORWARD * (2.0f * radius), color});
}

// Marks on the ground keep the order they came in: sorted by depth, two that overlap would swap as they pass.
void SceneCollector::CollectQuads(const View& view) {
    _seenQuads.clear();
    QuadRenderer::Enabled().ForEach([&](QuadRenderer& renderer) {
        if (!renderer.IsInSight(view))
            return;
        // Equal depths leave the order of ground marks to the sequence number.
        const float depth = renderer.facing == Facing::Ground ? 0.0f : view.DepthOf(renderer.GetTransform().Position());
        _seenQuads.push_back({&renderer, depth, _seenQuads.size()});
    });
    std::ranges::sort(_seenQuads, {}, [](const SeenQuads& seen) {
        // Negated depth puts the far ones first: depths 5 and 9 at order 0 and 20 at order 1 are
        // drawn as 9, 5, 20. The sequence settles ties, which this sort would not keep in place by
        // itself.
        return std::tuple(seen.renderer->order, -seen.depth, seen.sequence);
    });
    for (const SeenQuads& seen : _seenQuads)
        seen.renderer->Draw(seen.renderer->facing == Facing::Ground ? _groundQuads : _raisedQuads, view);
}

} // namespace Engine
