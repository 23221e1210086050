/*
 * Sorts a frame's model copies into solid, silhouetted and see-through lists and turns the lists
 * into instanced draw calls. Begin has to come first: it uploads the Frame block and fills the
 * lists with pointers into the frame, which both later draws follow. DrawAll cuts a list into
 * batches, UploadInstances puts one batch into the shared buffers, and Submit picks program and
 * mesh and draws what those buffers hold. An upload therefore precedes its submits, and one upload
 * serves the depth, surface and hull draws of a batch.
 */
#include "engine/render/device/mesh_pass.h"

#include "engine/render/device/mesh_shaders.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace Engine {
namespace {

constexpr GLuint FRAME_BINDING = 0;
constexpr GLuint BONES_BINDING = 1;
// A mat3x4 attribute takes three locations, so the rows fill 4 to 6 and the other vec4s of
// MeshInstance 7 to 9, as the vertex shader declares them.
constexpr GLuint FIRST_INSTANCE_LOCATION = 4;
// A bone takes three of the block's 1024 rows, so 341 bones fit and one row is left over.
constexpr std::size_t MAX_BONES_A_DRAW = 1024 / 3;

// Laid out as the shaders' Frame block.
struct FrameBlock {
    // The members come down to vec4s throughout, so the C++ layout agrees with std140 without
    // padding. A lone float or vec3 here, in MeshLights or in MaskCircles could shift what follows
    // it.
    glm::mat4 viewProjection;
    glm::vec4 towardCamera;
    MeshLights lights;
    MaskCircles mask;
};

// MeshInstance is 96 bytes, read as six vec4s: cutoff and outlineWidth travel as the w of the vec3
// before them. The divisor of 1 moves these attributes on once per copy instead of once per
// vertex.
void FeedInstancesFrom(const GlBuffer& buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(glm::vec4); ++i) {
        SetAttribute<MeshInstance>(FIRST_INSTANCE_LOCATION + i, 4, GL_FLOAT, false, i * sizeof(glm::vec4));
        glVertexAttribDivisor(FIRST_INSTANCE_LOCATION + i, 1);
    }
}

} // namespace

MeshPass::MeshPass(FrameStats& stats) : _stats(stats) {}

void MeshPass::Begin(const MeshFrame& frame, const View& view) {
    _viewProjection = view.viewProjection;
    const std::array block = {FrameBlock{view.viewProjection, {-view.forward, 0.0f}, frame.lights, frame.mask}};
    Upload(GL_UNIFORM_BUFFER, _frameBuffer, block, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, FRAME_BINDING, _frameBuffer);

    _solid.clear();
    _silhouetted.clear();
    _seeThrough.clear();
    for (const MeshDraw& draw : frame.draws) {
        // Transparency wins over a silhouette: a draw with both goes to the see-through list and
        // gets no silhouette.
        std::vector<Item>& solids = draw.silhouette.a > 0.0f ? _silhouetted : _solid;
        (draw.instance.baseColor.a < 1.0f ? _seeThrough : solids).push_back(Classify(draw));
    }
    // Puts copies that can share a draw call side by side, since BatchLength joins neighbours
    // only. Among equals the nearest comes first and hides pixels of those behind it.
    std::ranges::sort(_solid, {}, [](const Item& item) {
        return std::tuple(item.patched, item.features, item.draw->model->contentId, item.mirrored, item.draw->depth);
    });
    std::ranges::sort(_seeThrough, std::greater(), [](const Item& item) { return item.draw->depth; });
}

MeshPass::Item MeshPass::Classify(const MeshDraw& draw) {
    const MeshInstance& instance = draw.instance;
    // The hull is opaque and does not dissolve, so a see-through or dissolving copy goes without
    // an outline.
    const bool outlined = instance.outlineWidth > 0.0f && instance.baseColor.a >= 1.0f && instance.cutoff <= 0.0f;
    // The rows are the transposed matrix, but transposing leaves a determinant as it is, so its
    // sign still tells a reflection.
    return {.draw = &draw,
            .features = (draw.boneRows.empty() ? 0u : SKINNED) | (outlined ? OUTLINE : 0u) |
                        (instance.cutoff > 0.0f ? DISSOLVE : 0u) | (draw.drained ? DRAINED : 0u),
            .patched = DeviceMesh::HasPatches(*draw.model),
            .mirrored = glm::determinant(glm::mat3(instance.rows)) < 0.0f};
}

// The first DrawAll switches on the depth test that the silhouettes need, even when its list is
// empty. The second one restores the depth function and mask that DrawSilhouettes changes.
void MeshPass::DrawSolid() {
    glDisable(GL_BLEND);
    DrawAll(_solid, Skins::All);
    DrawSilhouettes();
    DrawAll(_silhouetted, Skins::All);
}

void MeshPass::DrawSilhouettes() {
    // Passes only where something nearer is already in the depth buffer. With depth writes off,
    // the silhouette cannot get in the way of the model drawn after it.
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    for (Item item : _silhouetted) {
        // The item is a copy, so the stored one keeps its features for the normal draw. The colour
        // is a uniform, which is why silhouettes go one at a time.
        item.features = (item.features & SKINNED) | SILHOUETTE;
        UploadInstances({&item, 1});
        Submit(item, 1, DeviceMesh::Form::Surface);
    }
}

void MeshPass::DrawSeeThrough() {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawAll(_seeThrough, Skins::Nearest);
}

void MeshPass::DrawAll(std::span<const Item> items, Skins skins) {
    glEnable(GL_DEPTH_TEST);
    // Equal depth must pass, or the colour draw of a see-through batch would fail against the
    // depth that its own first draw laid down.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    while (!items.empty()) {
        const auto batch = items.first(BatchLength(items));
        UploadInstances(batch);
        if (skins == Skins::Nearest) {
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            Submit(batch.front(), batch.size(), DeviceMesh::Form::Surface);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        Submit(batch.front(), batch.size(), DeviceMesh::Form::Surface);
        if (batch.front().features & OUTLINE)
            Submit(batch.front(), batch.size(), DeviceMesh::Form::Hull);
        items = items.subspan(batch.size());
    }
}

// How many of the leading items one draw call can take.
std::size_t MeshPass::BatchLength(std::span<const Item> items) {
    const Item& first = items.front();
    // Patches are selected with the matrix of a single copy, so a patched model cannot share a
    // draw.
    if (first.patched)
        return 1;
    const auto end = std::ranges::find_if(items, [&](const Item& item) {
        return item.draw->model != first.draw->model || item.features != first.features ||
               item.mirrored != first.mirrored;
    });
    const auto alike = static_cast<std::size_t>(end - items.begin());
    // With 60 bones a draw takes 341 / 60 = 5 copies, so 12 alike go as 5, 5 and 2. This relies on
    // a skinned item having from 1 to 341 bones: 0 would divide by zero, and more would give an
    // empty batch.
    return first.features & SKINNED ? std::min(alike, MAX_BONES_A_DRAW / first.draw->boneRows.size()) : alike;
}

void MeshPass::UploadInstances(std::span<const Item> batch) {
    _instances.clear();
    auto nextRow = _boneRows.begin();
    // Bones are packed in the order of the copies, because the shader finds them by gl_InstanceID.
    for (const Item& item : batch) {
        _instances.push_back(item.draw->instance);
        for (const glm::mat3x4& bone : item.draw->boneRows)
            nextRow = std::ranges::copy(std::array{bone[0], bone[1], bone[2]}, nextRow).out;
    }
    Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
    if (nextRow == _boneRows.begin())
        return;
    // The whole array goes up, as the block declares 1024 rows. Rows past nextRow are left from
    // earlier batches and are not read.
    Upload(GL_UNIFORM_BUFFER, _boneBuffer, _boneRows, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, BONES_BINDING, _boneBuffer);
}

// An outline is the inside of the blown-up hull, seen round the edges of the model.
void MeshPass::Submit(const Item& first, std::size_t count, DeviceMesh::Form form) {
    const bool hull = form == DeviceMesh::Form::Hull;
    const Model& model = *first.draw->model;
    // The surface program never needs OUTLINE. The hull drops DRAINED, so an outline keeps its
    // colour in a drained zone.
    const ShaderProgram& program = Program(first.features & ~(hull ? DRAINED : OUTLINE));
    DeviceMesh& mesh = (hull ? _hulls : _surfaces).Get(model.contentId, model, form);
    mesh.Bind();
    // Widening the rows adds 0, 0, 0, 1, and transposing gives back the world matrix. Multiplied
    // in, it brings the frustum planes into the model's space.
    if (first.patched)
        mesh.SelectPatches(Frustum(_viewProjection * glm::transpose(glm::mat4(first.draw->instance.rows))));
    if (!program.IsValid() || mesh.IndexCount() == 0)
        return;

    program.Use();
    // The shader steps from copy to copy by this count, so boneRows must hold as many entries as
    // the model has bones.
    if (first.features & SKINNED)
        glUniform1i(program.Uniform("boneCount"), static_cast<GLint>(model.bones.size()));
    if (first.features & SILHOUETTE)
        glUniform4fv(program.Uniform("silhouette"), 1, &first.draw->silhouette.x);
    // Attribute pointers are recorded in the vertex array bound at the time, so this has to follow
    // mesh.Bind().
    FeedInstancesFrom(_instanceBuffer);
    // A plain surface counts clockwise triangles as front. Mirroring swaps that, and so does the
    // hull, whose inside is to be seen; a mirrored hull swaps twice and is clockwise again.
    glFrontFace(first.mirrored == hull ? GL_CW : GL_CCW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount(), GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    ++_stats.drawCalls;
    _stats.triangles += mesh.IndexCount() / 3 * static_cast<int>(count);
}

// Programs are built on first use and kept by feature bits. A failed build is kept too, so it is
// logged once and not tried again on later draws.
const ShaderProgram& MeshPass::Program(unsigned features) {
    std::optional<ShaderProgram>& program = _programs[features];
    if (program)
        return *program;

    std::string preamble(MeshShaders::FRAME_BLOCK);
    preamble += features & SKINNED ? "#define SKINNED\n" : "";
    preamble += features & OUTLINE ? "#define OUTLINE\n" : "";
    preamble += features & DISSOLVE ? "#define DISSOLVE\n" : "";
    preamble += features & DRAINED ? "#define DRAINED\n" : "";
    preamble += features & SILHOUETTE ? "#define SILHOUETTE\n" : "";
    program.emplace(preamble, MeshShaders::VERTEX, MeshShaders::FRAGMENT);
    if (program->IsValid()) {
        program->BindBlock("Frame", FRAME_BINDING);
        program->BindBlock("Bones", BONES_BINDING);
    }
    return *program;
}

void MeshPass::EndFrame() {
    _surfaces.EndFrame();
    _hulls.EndFrame();
}

} // namespace Engine
