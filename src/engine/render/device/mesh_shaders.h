/*
 * Holds the GLSL text that MeshPass joins into programs: FRAME_BLOCK opens the preamble of both
 * stages, the feature defines follow, and VERTEX or FRAGMENT comes last. The vertex stage moves a
 * point by its bones and then by its instance rows, and the fragment stage passes the colour on or
 * alters it. Both stages need the same defines, because these also switch the variables that link
 * them.
 */
#pragma once

#include <string_view>

// The one source of every mesh program. Lighting is done for each vertex, in linear light, and handed on encoded for
// the display, so that the usual fragment shader is a single assignment: a software renderer pays for each instruction
// there half a million times a frame. SKINNED, OUTLINE, DISSOLVE, DRAINED and SILHOUETTE switch on what only some
// meshes need.
namespace Engine::MeshShaders {

// The order of the members and the array lengths must match FrameBlock in mesh_pass.cpp, which is
// uploaded as it stands. The 4 is MaskCircles::MAX_OF_A_KIND.
inline constexpr std::string_view FRAME_BLOCK = R"(
layout(std140) uniform Frame {
    mat4 viewProjection;
    vec4 towardCamera;
    vec4 keyDirection, keyColor, fillDirection, fillColor, skyColor, groundColor, rimColor;
    vec4 zones[4];
    vec4 lights[4];
    vec4 drainedTint, edgeColor;
};
)";

// Matrices arrive with their rows as columns, so vector * matrix transforms a point. Bone 5 of
// copy 2 in a model of 30 bones starts at row (2 * 30 + 5) * 3 = 195; a skin.z of 51 gives the
// second bone 0.2 and the first 0.8. The 1e-12 keeps a zero normal from dividing by zero. An
// outline of width 0.02 becomes 0.01 where the normal is scaled to 0.5, but stays 0.02 at 2. A
// silhouette takes only its depth from the point nearer to the camera, so its shape on screen does
// not move.
inline constexpr std::string_view VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 skin;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 baseColor;
layout(location = 8) in vec4 emissionAndCutoff;
layout(location = 9) in vec4 outline;
out vec4 shade;

#ifdef SKINNED
layout(std140) uniform Bones { vec4 boneRows[1024]; };
uniform int boneCount;

mat3x4 Bone(float index) {
    int first = (gl_InstanceID * boneCount + int(index)) * 3;
    return mat3x4(boneRows[first], boneRows[first + 1], boneRows[first + 2]);
}
#endif
#ifdef DISSOLVE
out vec4 grainAndCutoff;
#endif
#ifdef DRAINED
out vec3 groundAndDrain;
#endif
#ifdef SILHOUETTE
uniform vec4 silhouette;
// What the model holds or wears is nearer to it than this, and so does not count as hiding it.
const float SILHOUETTE_LEAD = 0.9;
#endif

// The sRGB curve, to within a step of 255, from square roots alone.
vec3 Encode(vec3 light) {
    vec3 root = sqrt(light);
    vec3 fourth = sqrt(root);
    return 0.662002687 * root + 0.684122060 * fourth - 0.323583601 * sqrt(fourth) - 0.0225411470 * light;
}

vec4 Lit(vec3 facing) {
    float key = max(dot(facing, keyDirection.xyz) * 0.9 + 0.1, 0.0);
    float fill = max(dot(facing, fillDirection.xyz), 0.0);
    float edge = 1.0 - clamp(dot(facing, towardCamera.xyz), 0.0, 1.0);
    float rim = edge * edge * edge;
    vec3 light = mix(groundColor.rgb, skyColor.rgb, facing.y * 0.5 + 0.5) + keyColor.rgb * key + fillColor.rgb * fill;

    vec3 surface = color.rgb * color.rgb * baseColor.rgb;
    vec3 lit = surface * light + rimColor.rgb * (surface + 0.15) * (rim * clamp(facing.y + 0.5, 0.0, 1.0));
    vec3 total = min(mix(surface, lit, color.a) + emissionAndCutoff.rgb, 1.0);
    // Glass looks denser toward its edges.
    return vec4(Encode(total), min(baseColor.a * (1.0 + 2.0 * edge * edge), 1.0));
}

void main() {
    vec3 point = position;
    vec3 facing = normal;
#ifdef SKINNED
    float second = skin.z / 255.0;
    mat3x4 bone = Bone(skin.x) * (1.0 - second) + Bone(skin.y) * second;
    point = vec4(point, 1.0) * bone;
    facing = vec4(facing, 0.0) * bone;
#endif
    point = vec4(point, 1.0) * rows;
    facing = vec4(facing, 0.0) * rows;

#ifdef OUTLINE
    // The width shrinks with a model or a limb that is scaled away, but does not grow with a large one.
    point += facing * (outline.w / max(length(facing), 1.0));
    shade = vec4(Encode(outline.rgb), 1.0);
#elif defined(SILHOUETTE)
    float faceOn = max(dot(facing, towardCamera.xyz) * inversesqrt(dot(facing, facing) + 1e-12), 0.0);
    shade = vec4(silhouette.rgb * (0.55 + 0.45 * faceOn), 1.0);
#else
    shade = Lit(facing * inversesqrt(dot(facing, facing) + 1e-12));
#endif
#ifdef DISSOLVE
    grainAndCutoff = vec4(point * 5.0, emissionAndCutoff.w);
#endif
#ifdef DRAINED
    // What glows by itself keeps most of its colour.
    groundAndDrain = vec3(point.xz, 0.4 + 0.6 * color.a);
#endif
    gl_Position = viewProjection * vec4(point, 1.0);
#ifdef SILHOUETTE
    vec4 nearer = viewProjection * vec4(point + towardCamera.xyz * SILHOUETTE_LEAD, 1.0);
    gl_Position.z = nearer.z / nearer.w * gl_Position.w;
#endif
}
)";

inline constexpr std::string_view FRAGMENT = R"(
in vec4 shade;
out vec4 result;
#ifdef DISSOLVE
in vec4 grainAndCutoff;
#endif
#ifdef DRAINED
in vec3 groundAndDrain;

// How far outside the nearest of the circles this point is, in widths of its edge; negative inside.
float Outside(vec4 circles[4]) {
    float outside = 1.0;
    for (int i = 0; i < 4; ++i)
        outside = min(outside, (distance(groundAndDrain.xy, circles[i].xy) - circles[i].z) / circles[i].w);
    return outside;
}
#endif

void main() {
    result = shade;
#ifdef DRAINED
    float drain = smoothstep(0.0, 1.0, -Outside(zones)) * groundAndDrain.z;
    float outside = Outside(lights);
    vec3 drained = mix(vec3(dot(result.rgb, vec3(0.3, 0.55, 0.15))), result.rgb, drainedTint.a) * drainedTint.rgb;
    float glow = max(1.0 - abs(outside), 0.0);
    result.rgb = mix(result.rgb, drained, drain * clamp(outside, 0.0, 1.0)) + edgeColor.rgb * (glow * glow * drain);
#endif
#ifdef DISSOLVE
    vec3 waves = sin(grainAndCutoff.xyz + 1.7 * sin(grainAndCutoff.yzx * 1.3));
    float spare = (waves.x + waves.y + waves.z) / 6.0 + 0.5 - grainAndCutoff.w;
    if (spare < 0.0)
        discard;
    result.rgb = mix(vec3(1.0, 0.9, 0.55), result.rgb, min(spare * 16.0, 1.0));
#endif
}
)";

} // namespace Engine::MeshShaders
