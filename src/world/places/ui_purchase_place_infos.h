#pragma once

#include "foundation/behaviour_base.h"
#include "statics/enums/stackable_item_type.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tavrel::ArcadeWorld::Interaction {

class PurchasePlace;

// The sign of a purchase place: a lock, or what it takes and how much is still to pay.
class UI_PurchasePlaceInfos final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(UI_PurchasePlaceInfos, Halvora::Util::BehaviourBase)

public:
    void SetCostItemType(E_StackableItemType type);
    void UpdatePaidUI();
    void SetLockUIVisible(bool visible);
    void SetCostUIVisible(bool visible);
    void SyncFullDataWithHostPurchasePlace();
    void FinishPurchase(bool /*isPurchased*/) { SyncFullDataWithHostPurchasePlace(); }

    void Awake() override;
    void Validate() const override;

private:
    Ref<PurchasePlace> _hostPurchasePlace;
    Ref<GameObject> _panelLock;
    Ref<GameObject> _panelCost;
    Ref<Image> _costIcon;
    Ref<Image> _costFill;
    Ref<Text> _remainingCost;
};

} // namespace Tavrel::ArcadeWorld::Interaction
