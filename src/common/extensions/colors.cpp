/*
 * Reads hex colours and fades a renderer's material colour in a routine that runs on a host
 * component.
 */
#include "common/extensions/colors.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace Tavrel::Common::Exrensions {

Color ParseColor_Hex(std::string_view self, float alpha) {
    const std::optional<Color> color = self.size() == 6 ? Color::FromHex("#" + std::string(self)) : std::nullopt;
    if (!color)
        Log::Error("[Exrensions.ParseColor_Hex] \"{}\" is not six hex digits", self);
    return color.value_or(COLOR_WHITE).WithAlpha(alpha);
}

Routine CO_ColorTransition(Ref<MeshRenderer> mat, Color startColor, Color destColor, float time) {
    // The renderer may be destroyed between frames, so the reference is tested on each pass and
    // once more after the loop.
    for (float elapsed = 0; mat && elapsed < time;) {
        mat->GetMaterial().color = Lerp(startColor, destColor, elapsed / time);
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    // The loop stops short of the full fraction, so the exact end colour is set here; with a time
    // of 0 this is the only step.
    if (mat)
        mat->GetMaterial().color = destColor;
}

RoutineHandle ColorTransition(MeshRenderer& mat, Color startColor, Color destColor, float time, Component& host) {
    return host.StartRoutine(CO_ColorTransition(&mat, startColor, destColor, time));
}

} // namespace Tavrel::Common::Exrensions
