#pragma once

#include "foundation/behaviour_base.h"

#include <vector>

namespace Tavrel::ArcadeWorld::Interaction {

class PurchasePlace;

// Shows one of several models by how much of a purchase place has been paid, and none before and after.
class PurchaseProgressModelManager final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(PurchaseProgressModelManager, Halvora::Util::BehaviourBase)

public:
    float Rate_Progress() const { return _rate_Progress; }
    void SetRate_Progress(float rate);
    void UpdateSkin_Rate();
    void FinishPurchase(bool isPurchased);
    void HideModel();

    void Awake() override;
    void Validate() const override;

private:
    void ShowStep(int step);

    Ref<PurchasePlace> _hostPurchasePlace;
    std::vector<Ref<GameObject>> _modelSteps_ZeroToFull;
    float _rate_Progress = 0;
};

} // namespace Tavrel::ArcadeWorld::Interaction
