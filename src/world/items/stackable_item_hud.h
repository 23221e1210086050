#pragma once

#include "foundation/namespaces.h"
#include "statics/enums/stackable_item_type.h"
#include "ui_kit/currency/currency_hud_base.h"

namespace Tavrel::ArcadeWorld::Stackable {

// The counter of the account's amount of one resource. While it is enabled, StackableItemHelper finds it by that kind.
class StackableItemHud final : public CurrencyHUDBase {
    DECLARE_COMPONENT(StackableItemHud, CurrencyHUDBase)

public:
    E_StackableItemType TargetItemType() const { return _targetItemType; }
    void SetTargetItemType(E_StackableItemType type);

    // The rectangle of the HUD's root.
    static RectTransform* CanvasRect();
    void SetSpreadPoint_WorldPos(Vec3 worldPos);

    void UpdateUI(E_StackableItemType type, int value);

private:
    void _OnDestroy() override {}
    void _OnEnable() override;
    void _OnDisable() override;
    void _Start() override {}
    void _OnAbsorbParticle() override;
    void PlayHaptic() override;
    void RegistEvent(Callback callback) override;
    void UnregistEvent(Callback callback) override;
    void _ApplyValue_ForUI(int /*value*/) override {}
    int GetCurrencyValue_FromUserData() override;
    std::string ValueToString(int value) override;

    E_StackableItemType _targetItemType = E_StackableItemType::Stackable_Wood;
};

} // namespace Tavrel::ArcadeWorld::Stackable

namespace Tavrel {
using ArcadeWorld::Stackable::StackableItemHud;
} // namespace Tavrel
