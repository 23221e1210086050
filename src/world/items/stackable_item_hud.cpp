/*
 * Ties a currency counter to one resource kind, held in _targetItemType. Enabling and disabling
 * enter and remove the counter in StackableItemHelper under that kind, while RegistEvent and
 * UnregistEvent attach it to the account's change event. A change then passes through UpdateUI,
 * which lets through only the counter's own kind.
 */
#include "world/items/stackable_item_hud.h"

#include "battle/cargo/cargo_manager.h"
#include "common/account/user_data_manager.h"
#include "common/currency/currency_helper.h"
#include "common/haptic_util.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect_transform.h"
#include "progression/hud/main_ui.h"
#include "world/items/stackable_item_helper.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::Stackable {

DEFINE_COMPONENT(StackableItemHud, _targetItemType)

void StackableItemHud::SetTargetItemType(E_StackableItemType type) {
    // The helper files this counter by kind, so an enabled counter must leave under the old kind
    // before the field changes and join again under the new one. Otherwise _OnDisable would later
    // look for it under a kind it was never filed under.
    const bool isRegistered = IsActiveAndEnabled();
    if (isRegistered)
        _OnDisable();
    _targetItemType = type;
    SetIcon(StackableItemHelper::GetItemIcon(type));
    // A disabled counter only takes the new kind and icon; _OnEnable registers it later.
    if (!isRegistered)
        return;
    _OnEnable();
    Refresh(true);
}

RectTransform* StackableItemHud::CanvasRect() {
    const auto* root = WorldManager::MainUI();
    return root ? root->GetComponent<RectTransform>() : nullptr;
}

void StackableItemHud::SetSpreadPoint_WorldPos(Vec3 worldPos) {
    const RectTransform* canvas = CanvasRect();
    if (!canvas)
        return Log::Error("[StackableItemHud.SepSpreadPoint_WorldPos] CanvasRect 가 지정되지 않았습니다! "
                          "(StackableItemHelper.Regist 를 했는지 확인하세요)");
    // Without a main camera the spread point is left as it was, and nothing is logged.
    if (const Camera* camera = Camera::Main())
        SetSpreadPoint_FromWorld(worldPos, *camera, *canvas);
}

void StackableItemHud::UpdateUI(E_StackableItemType type, int value) {
    if (type == _targetItemType)
        Refresh(value, false);
}

void StackableItemHud::_OnEnable() {
    StackableItemHelper::RegistItemHud(_targetItemType, this);
}

void StackableItemHud::_OnDisable() {
    StackableItemHelper::UnRegistItemHud(_targetItemType, this);
}

void StackableItemHud::_OnAbsorbParticle() {
    CargoManager::PlayComboSfx();
    PlayHaptic();
}

void StackableItemHud::PlayHaptic() {
    HapticUtil::Haptic(HapticType::LightImpact);
}

// The base's callback would refresh the counters of every kind alike.
void StackableItemHud::RegistEvent(Callback /*callback*/) {
    // The event carries changes of any kind, which is why UpdateUI compares the kind first.
    UserDataManager::OnChangeStackableItem.Add(this, &StackableItemHud::UpdateUI);
    Refresh(false);
}

void StackableItemHud::UnregistEvent(Callback /*callback*/) {
    UserDataManager::OnChangeStackableItem.Remove(this, &StackableItemHud::UpdateUI);
}

int StackableItemHud::GetCurrencyValue_FromUserData() {
    return UserDataManager::GetStackableItemAmount(_targetItemType);
}

std::string StackableItemHud::ValueToString(int value) {
    return CurrencyHelper::ToCurrencyStr(value);
}

} // namespace Tavrel::ArcadeWorld::Stackable
