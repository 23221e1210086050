/*
 * Builds a frame in two framebuffers of one size, a multisampled one with depth and a plain one. A
 * frame runs from BindWorld through Resolve, which leaves the plain one bound for further drawing,
 * to CopyToWindow or Read.
 */
#include "engine/render/device/frame_target.h"

namespace Engine {
namespace {

constexpr int WORLD_SAMPLES = 4;

// Zero samples gives plain storage. Attachments of one framebuffer must agree in their sample
// count, or it is incomplete.
void Attach(GLuint framebuffer, GLenum attachment, GLuint renderbuffer, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

FrameTarget::FrameTarget(glm::ivec2 size) : _size(size) {
    Attach(_world, GL_COLOR_ATTACHMENT0, _worldColor, GL_RGBA8, WORLD_SAMPLES, size);
    Attach(_world, GL_DEPTH_ATTACHMENT, _worldDepth, GL_DEPTH_COMPONENT24, WORLD_SAMPLES, size);
    Attach(_picture, GL_COLOR_ATTACHMENT0, _pictureColor, GL_RGBA8, 0, size);
}

void FrameTarget::BindWorld() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _world);
    glViewport(0, 0, _size.x, _size.y);
}

void FrameTarget::BindPicture() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _picture);
    // The viewport is not part of a framebuffer, so it is set at every bind.
    glViewport(0, 0, _size.x, _size.y);
}

void FrameTarget::Resolve() const {
    // Averaging several samples into one requires equal rectangles and matching colour formats,
    // which is why both colour buffers are GL_RGBA8.
    Copy(_world, _picture);
    BindPicture();
}

void FrameTarget::CopyToWindow() const {
    // Framebuffer 0 is the window's own.
    Copy(_picture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Texture FrameTarget::Read() const {
    std::vector<Pixel> pixels(static_cast<std::size_t>(_size.x) * _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture);
    // Rows arrive from the bottom up, and four-byte pixels need no padding at any width.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return {_size.x, _size.y, std::move(pixels)};
}

void FrameTarget::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Engine
