/*
 * Gathers the lights' masks in one pool and hands it to the mask controller after each change. The
 * calls are static and may come before a registry has started; such masks queue until TryInit
 * publishes the controller and the pool, then go through AddMaskObject again.
 */
#include "characters/purifying/radial_mask_registry.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::Battle {

namespace {

constexpr std::string_view CONTROLLER = "MaskController";
constexpr std::string_view POOL = "MaskPool";

void ReportUnconnected(std::string_view part) {
    Log::Error("[RadialMaskRegistry] {} 가 연결되지 않았습니다!", part);
}

// Null marks a free place in the pool, so it must not get in as a mask.
bool RequireMask(const RadialMask* obj) {
    if (!obj)
        Log::Error("[RadialMaskRegistry] null 인 오브젝트는 추가할 수 없습니다!");
    return obj != nullptr;
}

} // namespace

DEFINE_COMPONENT(RadialMaskRegistry, _maskController, _maskPool)

void RadialMaskRegistry::TryInit() {
    // The flag is shared by all registries, so only the first to start supplies the controller and
    // the pool.
    if (_isInit)
        return;
    if (!_maskController)
        ReportUnconnected(CONTROLLER);
    if (!_maskPool)
        ReportUnconnected(POOL);
    // Published before the queue is replayed, or AddMaskObject would find no controller and queue
    // every mask again.
    _static_maskController = _maskController;
    _static_maskPool = _maskPool;

    // Taken out first: with a part missing, each of them joins the queue again.
    for (RadialMask* waiting : std::exchange(_reservedMaskObjects, {}))
        AddMaskObject(waiting);
    _isInit = true;
}

void RadialMaskRegistry::Validate() const {
    if (!_maskController || !_maskPool)
        ReportProblem("needs a mask controller and a mask pool");
}

void RadialMaskRegistry::AddMaskObject(RadialMask* obj) {
    if (!RequireMask(obj))
        return;
    if (!_static_maskController || !_static_maskPool) {
        // Names the part that is missing; with both missing, the controller.
        Log::Warning("[RadialMaskRegistry] {} 가 연결되지 않아 등록을 대기합니다.",
                     _static_maskController ? POOL : CONTROLLER);
        _reservedMaskObjects.emplace_back(obj);
        return;
    }

    auto& masks = _static_maskPool->maskObjects;
    if (std::ranges::find(masks, obj, &Ref<RadialMask>::Get) != masks.end()) {
        Log::Warning("[RadialMaskRegistry] 이미 등록된 오브젝트입니다.");
        return;
    }
    // A removed mask's place is filled first: adding D to A, gap, C gives A, D, C. The list grows
    // only when it has no gap.
    if (const auto gap = std::ranges::find(masks, nullptr, &Ref<RadialMask>::Get); gap != masks.end())
        *gap = obj;
    else
        masks.emplace_back(obj);
    Refresh();
}

void RadialMaskRegistry::RemoveMaskObject(RadialMask* obj) {
    if (!RequireMask(obj))
        return;
    if (!_static_maskController || !_static_maskPool) {
        ReportUnconnected(_static_maskController ? POOL : CONTROLLER);
        return;
    }

    for (Ref<RadialMask>& entry : _static_maskPool->maskObjects)
        if (entry == obj)
            entry = nullptr;
    Refresh();
}

// Uses both shared parts unchecked, so callers make sure of them first. The controller gets the
// pool before it refreshes the shader data from it.
void RadialMaskRegistry::Refresh() {
    _static_maskPool->HandToController();
    _static_maskController->RefreshShaderData();
}

} // namespace Tavrel::ArcadeWorld::Battle
