/*
 * Fills the widget's rectangle with the part of the texture that _uvRect selects, tinted with the
 * graphic's colour.
 */
#include "engine/ui/raw_image.h"

#include "engine/scene/define_component.h"

namespace Engine {

DEFINE_COMPONENT(RawImage, _texture, _uvRect)

void RawImage::PopulateMesh(UiMesh& mesh, const Rect& rect) {
    mesh.SetTexture(_texture.get());
    mesh.AddRect(rect.min, rect.Max(), _uvRect.min, _uvRect.Max(), Pixel::From(GetColor()));
}

} // namespace Engine
