/*
 * Turns the runs of a triangle batch into as few draw calls as their order allows. Draw gathers
 * the chosen runs into arrays kept between calls, moving texture coordinates to where the
 * TextureStore put each picture and premultiplying colours. It then uploads everything at once and
 * submits the calls in order, because later runs blend over earlier ones.
 */
#include "engine/render/device/batch_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace Engine {
namespace {

// The locations must match the SetAttribute calls in the constructor.
constexpr std::string_view VERTEX_SHADER = R"(
uniform mat4 projection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 place;
out vec4 tint;

void main() {
    place = uv;
    tint = color;
    gl_Position = projection * vec4(position, 1.0);
}
)";

// The bias keeps the sharper level until the smaller one has nearly a texel to every pixel.
constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D picture;
in vec2 place;
in vec4 tint;
out vec4 result;

void main() {
    result = texture(picture, place, -0.55) * tint;
}
)";

// With premultiplied colours, light that adds is simply colour that covers nothing: one blend state serves both.
Pixel Premultiplied(Pixel color, BlendMode blend) {
    Pixel result = color.Premultiplied();
    // Alpha is cleared after the multiplication, so a half-transparent additive colour still adds
    // half its light.
    if (blend == BlendMode::Additive)
        result.a = 0;
    return result;
}

} // namespace

BatchPass::BatchPass(FrameStats& stats) : _stats(stats), _program("", VERTEX_SHADER, FRAGMENT_SHADER) {
    // The vertex array records the attributes together with the buffer bound at that moment, so
    // Draw need only bind the layout, even though it replaces the buffer's contents.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    SetAttribute<BatchVertex>(0, 3, GL_FLOAT, false, offsetof(BatchVertex, position));
    SetAttribute<BatchVertex>(1, 2, GL_FLOAT, false, offsetof(BatchVertex, uv));
    SetAttribute<BatchVertex>(2, 4, GL_UNSIGNED_BYTE, true, offsetof(BatchVertex, color));
}

void BatchPass::Draw(const TriangleBatch& batch, const glm::mat4& projection, Runs runs) {
    // Read before anything is placed, so that an emptying during the first pass shows up as a
    // difference.
    const std::uint32_t emptyings = _textures.Emptyings();
    AppendAll(batch, runs);
    // The runs placed before the atlas was emptied point at pictures that are gone; the page has room for them now.
    if (_textures.Emptyings() != emptyings)
        AppendAll(batch, runs);
    if (_calls.empty())
        return;

    _program.Use();
    glUniformMatrix4fv(_program.Uniform("projection"), 1, GL_FALSE, glm::value_ptr(projection));
    // Must come before the index upload, because the index buffer binding belongs to the bound
    // vertex array.
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices, GL_STREAM_DRAW);
    SetEnabled(GL_DEPTH_TEST, runs == Runs::DepthTested);
    // Runs may be tested against depth but leave none behind, so they do not hide what is drawn
    // after them.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Call& call : _calls)
        Submit(call);
    // A scissor left on would also clip later clears and framebuffer copies.
    glDisable(GL_SCISSOR_TEST);
}

// Starts from empty arrays, so that Draw can run it a second time.
void BatchPass::AppendAll(const TriangleBatch& batch, Runs runs) {
    _vertices.clear();
    _indices.clear();
    _calls.clear();
    for (const TriangleBatch::Run& run : batch.Runs())
        if (runs == Runs::All || run.depthTest == (runs == Runs::DepthTested))
            Append(batch, run);
}

void BatchPass::Append(const TriangleBatch& batch, const TriangleBatch::Run& run) {
    const TextureStore::Place place = _textures.Find(*run.texture, run.repeats);
    // Compares with the last call alone: joining an earlier one would change the drawing order.
    if (_calls.empty() || _calls.back().texture != place.texture || _calls.back().scissor != run.scissor)
        _calls.push_back({place.texture, run.scissor, _indices.size(), 0});
    _calls.back().indexCount += run.indexCount;

    const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
    // Indices are rebased from the batch to the gathered vertices: index 102 of a run that starts
    // at vertex 100 becomes 42 when 40 are already there.
    for (std::uint32_t index : batch.Indices().subspan(run.firstIndex, run.indexCount))
        _indices.push_back(index - run.firstVertex + firstVertex);
    for (const BatchVertex& vertex : batch.Vertices().subspan(run.firstVertex, run.vertexCount))
        _vertices.push_back(
            {vertex.position, place.offset + vertex.uv * place.scale, Premultiplied(vertex.color, run.blend)});
}

void BatchPass::Submit(const Call& call) {
    SetEnabled(GL_SCISSOR_TEST, call.scissor.has_value());
    // GL rejects a negative size and would keep the previous rectangle, whereas zero draws
    // nothing.
    if (call.scissor)
        glScissor(call.scissor->x, call.scissor->y, std::max(call.scissor->width, 0),
                  std::max(call.scissor->height, 0));
    glBindTexture(GL_TEXTURE_2D, call.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(call.indexCount / 3);
}

} // namespace Engine
