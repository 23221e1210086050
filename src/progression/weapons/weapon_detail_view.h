/*
 * Declares the weapon version of the card detail popup, which supplies the weapon's text and
 * actions through overrides of the shared card view. Show must have accepted a weapon before the
 * overrides have anything to work on.
 */
#pragma once

#include "progression/cards/card_detail_view.h"
#include "save_data/status/weapon_status.h"
#include "statics/records/weapon_data.h"

namespace Tavrel::UI {

using Halvora::Statics::WeaponData;

class WeaponDetailView_Base : public Cards::CardDetailView {
    DECLARE_COMPONENT(WeaponDetailView_Base, Cards::CardDetailView)

public:
    Ref<Text> TMP_Ability_TItle, TMP_Ability_Desc;
};

// The details of one owned weapon.
class WeaponDetailView final : public WeaponDetailView_Base {
    DECLARE_COMPONENT(WeaponDetailView, WeaponDetailView_Base)

public:
    void Validate() const override;
    void Show(const std::shared_ptr<WeaponStatus>& targetWeaponStatus, Callback onClose = {});
    void RefreshUI() override;

private:
    void ChooseSlot() override;
    void Unequip() override;
    bool TryUpgrade() override;

    // Shared ownership keeps the status alive for as long as the view refers to it.
    std::shared_ptr<WeaponStatus> _curWeaponStatus;
    // Borrowed from the weapon data and not freed here. Null until Show first succeeds, which the
    // methods that read it test for.
    const WeaponData* _curWeaponData = nullptr;
};

} // namespace Tavrel::UI

namespace Tavrel {
using UI::WeaponDetailView;
} // namespace Tavrel
