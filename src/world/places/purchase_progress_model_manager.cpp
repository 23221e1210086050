/*
 * Follows the paid share of a purchase place and switches its models to match. Awake subscribes to
 * the place's payment and purchase events; both lead to SetRate_Progress, which picks a step for
 * ShowStep to apply.
 */
#include "world/places/purchase_progress_model_manager.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "world/places/purchase_place.h"

namespace Tavrel::ArcadeWorld::Interaction {

namespace {

// Equals no list index, so ShowStep switches every model off.
constexpr int NO_STEP = -1;

} // namespace

DEFINE_COMPONENT(PurchaseProgressModelManager, _hostPurchasePlace, _modelSteps_ZeroToFull)

void PurchaseProgressModelManager::Awake() {
    if (!_hostPurchasePlace)
        return Log::Error("[PurchaseProgressModelManager] PurchasePlace가 바인드 되지 않았습니다!");
    _hostPurchasePlace->OnChangePaiedCost.Add(this, [this](int /*paiedCost*/) { UpdateSkin_Rate(); });
    _hostPurchasePlace->OnPurchasedChanged.Add(this, &PurchaseProgressModelManager::FinishPurchase);
}

void PurchaseProgressModelManager::SetRate_Progress(float rate) {
    _rate_Progress = Clamp01(rate);
    const bool isUnderWay = _rate_Progress > 0 && _rate_Progress < 1;
    // The range is split evenly among the models: with 4 of them, a rate of 0.6 gives 2.4 and
    // shows index 2. A rate below 1 keeps the index inside the list.
    ShowStep(isUnderWay ? static_cast<int>(_rate_Progress * static_cast<float>(_modelSteps_ZeroToFull.size()))
                        : NO_STEP);
}

void PurchaseProgressModelManager::UpdateSkin_Rate() {
    if (_hostPurchasePlace)
        SetRate_Progress(_hostPurchasePlace->PaiedRate());
}

void PurchaseProgressModelManager::FinishPurchase(bool isPurchased) {
    // Forces the full rate instead of reading it from the place, so the models vanish at once. A
    // reopened place goes back to its real share.
    if (isPurchased)
        SetRate_Progress(1);
    else
        UpdateSkin_Rate();
}

void PurchaseProgressModelManager::HideModel() {
    ShowStep(NO_STEP);
}

void PurchaseProgressModelManager::ShowStep(int step) {
    for (int index = 0; index < std::ssize(_modelSteps_ZeroToFull); ++index)
        if (GameObject* model = _modelSteps_ZeroToFull[index])
            model->SetActive(index == step);
}

void PurchaseProgressModelManager::Validate() const {
    if (!_hostPurchasePlace)
        ReportProblem("has no purchase place");
}

} // namespace Tavrel::ArcadeWorld::Interaction
