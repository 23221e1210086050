#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

// Draws a window of a texture. A window that reaches outside 0..1 repeats it.
class RawImage : public Graphic {
    DECLARE_COMPONENT(RawImage, Graphic)

public:
    const Asset<Texture>& GetTexture() const { return _texture; }
    void SetTexture(const Asset<Texture>& texture) { Change(_texture, texture); }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uvRect) { Change(_uvRect, uvRect); }

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& rect) override;

private:
    Asset<Texture> _texture;
    Rect _uvRect{{0, 0}, {1, 1}};
};

} // namespace Engine
