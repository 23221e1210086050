/*
 * Binds the gold and gem counters to the account: each hands its base a reader function and the
 * change event to listen to, and the base supplies the shared haptic and number format.
 */
#include "common/currency/account_currency_hud.h"

#include "common/account/user_data_manager.h"
#include "common/currency/currency_helper.h"
#include "common/haptic_util.h"
#include "engine/scene/define_component.h"

namespace Tavrel::UserCurrency {

DEFINE_COMPONENT(CoinHUD)
DEFINE_COMPONENT(GemHUD)

void AccountCurrencyHUD::SetSpreadPointOf(std::type_index counterType, Vec3 worldPosFromCanvas) {
    // Only the focused counter of that type takes the point; without one the call does nothing.
    if (CurrencyHUDBase* focused = GetFocusedHUD(counterType))
        focused->SetSpreadPoint_FromUI(worldPosFromCanvas);
}

void AccountCurrencyHUD::PlayHaptic() {
    HapticUtil::Haptic(HapticType::LightImpact);
}

std::string AccountCurrencyHUD::ValueToString(int value) {
    return CurrencyHelper::ToCurrencyStr(value);
}

CoinHUD::CoinHUD() : AccountCurrencyHUD(&UserDataManager::Gold, UserDataManager::OnChangeGold) {}

GemHUD::GemHUD() : AccountCurrencyHUD(&UserDataManager::Gem, UserDataManager::OnChangeGem) {}

} // namespace Tavrel::UserCurrency
