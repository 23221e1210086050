#pragma once

#include "ui_kit/currency/currency_display.h"

#include <list>
#include <typeindex>

namespace Halvora::UI {

// Keeps a shown number in step with an amount of the user's. A rise flies in and is counted up as its icons arrive; a
// fall, or any change of a hidden counter, is shown at once. When several counters of one concrete type are enabled,
// only the one enabled last animates. It goes by the names CurrencyHUDBase and CurrencyHUDBase_BigInt.
template <class Amount>
class CurrencyCounter : public CurrencyDisplay {
public:
    // The key is the typeid of a concrete counter.
    static CurrencyCounter* GetFocusedHUD(std::type_index key);
    // Each counter of the type hears of a change, so a repeat of the same value within a frame is skipped unless
    // forced.
    static void RefreshAll(std::type_index key, Amount value, bool force = false);

    void Refresh(bool useSkipAnim) { OnRefresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
    void Refresh(Amount value, bool useSkipAnim) { OnRefresh(std::move(value), useSkipAnim); }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    // A method of this counter: `event.Add(this, callback)` and `event.Remove(this, callback)`.
    using Callback = void (CurrencyCounter::*)(Amount value);

    virtual void RegistEvent(Callback callback) = 0;
    virtual void UnregistEvent(Callback callback) = 0;
    virtual void _ApplyValue_ForUI(Amount value) = 0;
    virtual Amount GetCurrencyValue_FromUserData() = 0;
    virtual std::string ValueToString(Amount value);

    void OnRefresh(Amount value, bool useSkipAnim);

private:
    // A plain counter counts in floats, a big one exactly.
    using Counted = std::conditional_t<std::is_integral_v<Amount>, float, Amount>;

    struct ObtainInfo {
        Counted Current;
        Amount Target;
    };
    struct HUDInfos;

    static HUDInfos& InfosOf(std::type_index key);

    void RefreshAll_CurrentType(Amount value);
    void ApplyValue_ForUI();
    Routine Co_PlayFx(std::shared_ptr<ObtainInfo> gain);

    // The settled amount, without the pending gains. Spending while they are under way takes it below zero.
    std::conditional_t<std::is_integral_v<Amount>, std::int64_t, Amount> _value = 0;
    std::list<std::shared_ptr<ObtainInfo>> _obtainInfos;
};

} // namespace Halvora::UI
