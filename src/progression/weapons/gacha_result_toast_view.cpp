#include "progression/weapons/gacha_result_toast_view.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "progression/weapons/weapon_form.h"

namespace Tavrel::ForWeapon {
namespace {

constexpr float SHOWN_SECONDS = 3;

} // namespace

DEFINE_COMPONENT(GachaResultToastView, _weaponFormContainer, _weaponFormUIList)

void GachaResultToastView::Show(const std::vector<ItemFormFillInfo>& fillInfoList) {
    // Off and on again, so that a second draw plays the opening motion too.
    Hide();
    SetObjectActive(true);
    _offTimer.StartTimer(SHOWN_SECONDS);
    // The loader has reported a card that the list misses; the others show on.
    for (std::size_t i = 0; i < _weaponFormUIList.size(); ++i) {
        WeaponOwnForm* card = _weaponFormUIList[i];
        if (!card)
            continue;
        card->SetVisible(i < fillInfoList.size());
        if (i < fillInfoList.size())
            card->SetForm(fillInfoList[i]);
    }
}

void GachaResultToastView::Hide() {
    SetObjectActive(false);
    _offTimer.Stop();
}

void GachaResultToastView::Update() {
    _offTimer.ElapsedTime(Time::DeltaTime());
}

} // namespace Tavrel::ForWeapon
