#pragma once

#include "common/extensions/namespace.h"
#include "engine/core/color.h"
#include "engine/scene/routine.h"

namespace Engine {
class MeshRenderer;
}

namespace Tavrel::Common::Exrensions {

// Six hex digits, without '#'. Any other text is logged and gives white.
Color ParseColor_Hex(std::string_view self, float alpha = 1);

// Fades a renderer's base colour over `time` seconds of frame time.
Routine CO_ColorTransition(Ref<MeshRenderer> mat, Color startColor, Color destColor, float time);
RoutineHandle ColorTransition(MeshRenderer& mat, Color startColor, Color destColor, float time, Component& host);

} // namespace Tavrel::Common::Exrensions
