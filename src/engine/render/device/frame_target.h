#pragma once

#include "engine/render/device/gl_object.h"
#include "engine/render/texture.h"

namespace Engine {

// Where a frame is built. The world is drawn with depth and several samples to a pixel; that is then averaged into a
// plain picture, on which the screens are drawn at a fraction of the cost.
class FrameTarget {
public:
    explicit FrameTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }

    void BindWorld() const;
    void BindPicture() const;
    // Averages the world into the picture and binds that.
    void Resolve() const;
    void CopyToWindow() const;
    Texture Read() const;

private:
    void Copy(GLuint from, GLuint to) const;

    glm::ivec2 _size;
    GlRenderbuffer _worldColor, _worldDepth, _pictureColor;
    GlFramebuffer _world, _picture;
};

} // namespace Engine
