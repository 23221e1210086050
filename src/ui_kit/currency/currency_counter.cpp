/*
 * Counts a shown number up to a new amount while icons fly in. A change event reaches RefreshAll,
 * which passes the value to the enabled counters of one concrete type; OnRefresh then either
 * settles it at once or queues a gain that Co_PlayFx plays. The screen shows the settled _value
 * plus the counted part of each pending gain. Counters of one type share a HUDInfos record, kept
 * by OnEnable and OnDisable.
 */
#include "engine/core/time.h"
#include "foundation/math_util.h"
#include "ui_kit/currency/currency_hud_base.h"
#include "ui_kit/currency/currency_hud_base_big_int.h"

#include <map>
#include <optional>

namespace Halvora::UI {
namespace {

// All that differs between the two kinds of counter is the arithmetic below.
constexpr int BIG_INTEGER_CALC_FACTOR = 10000;

// Halves go to the even neighbour.
int Rounded(float value) {
    // The clamp matters at the top of the range: INT32_MAX as a float is 2147483648, which does
    // not fit an int.
    return static_cast<int>(std::clamp<long long>(std::llrint(value), INT32_MIN, INT32_MAX));
}

BigInteger Rounded(const BigInteger& value) {
    return value;
}

float Scaled(int amount, float factor) {
    return static_cast<float>(amount) * factor;
}

// Works in whole ten-thousandths and multiplies before dividing, so 10 at 0.25 is 10 * 2500 /
// 10000 = 2, with the fraction cut off.
BigInteger Scaled(const BigInteger& amount, float factor) {
    return amount * static_cast<long long>(factor * BIG_INTEGER_CALC_FACTOR) / BIG_INTEGER_CALC_FACTOR;
}

std::string Digits(int value) {
    return std::to_string(value);
}

std::string Digits(const BigInteger& value) {
    return value.str();
}

} // namespace

template <class Amount>
struct CurrencyCounter<Amount>::HUDInfos {
    std::int64_t LastRefreshFrame = 0;
    // Empty until the first refresh, and so unequal to any value: the first refresh is not
    // skipped.
    std::optional<Amount> LastRefreshValue;
    // In the order in which they were enabled.
    std::vector<Ref<CurrencyCounter>> List;
};

template <class Amount>
auto CurrencyCounter<Amount>::InfosOf(std::type_index key) -> HUDInfos& {
    // Map references survive later insertions, so a caller may hold one while a hook adds another
    // type.
    [[clang::no_destroy]] static std::map<std::type_index, HUDInfos> _hudDict;
    return _hudDict[key];
}

template <class Amount>
CurrencyCounter<Amount>* CurrencyCounter<Amount>::GetFocusedHUD(std::type_index key) {
    const auto& huds = InfosOf(key).List;
    return huds.empty() ? nullptr : huds.back().Get();
}

template <class Amount>
void CurrencyCounter<Amount>::RefreshAll(std::type_index key, Amount value, bool force) {
    HUDInfos& infos = InfosOf(key);
    if (!force && infos.LastRefreshFrame == Time::FrameCount() && infos.LastRefreshValue == value)
        return;
    infos.LastRefreshFrame = Time::FrameCount();
    infos.LastRefreshValue = value;

    // By index: a counter's hook may disable counters.
    bool useSkipAnim = false;
    // Runs from the newest counter down: of three, index 2 may animate, while 1 and 0 get
    // useSkipAnim. The inner size check covers a hook that removes several at once.
    for (std::size_t i = infos.List.size(); i-- > 0;)
        if (i < infos.List.size())
            infos.List[i]->OnRefresh(value, std::exchange(useSkipAnim, true));
}

template <class Amount>
void CurrencyCounter<Amount>::RefreshAll_CurrentType(Amount value) {
    // typeid of the dereferenced this gives the concrete class, the same key that OnEnable uses.
    RefreshAll(typeid(*this), std::move(value), false);
}

template <class Amount>
void CurrencyCounter<Amount>::OnEnable() {
    InfosOf(typeid(*this)).List.emplace_back(this);
    RegistEvent(&CurrencyCounter::RefreshAll_CurrentType);
    // Skipping the animation also drops gains left from before a disable.
    Refresh(true);
    _OnEnable();
}

template <class Amount>
void CurrencyCounter<Amount>::OnDisable() {
    _OnDisable();
    std::erase(InfosOf(typeid(*this)).List, this);
    UnregistEvent(&CurrencyCounter::RefreshAll_CurrentType);
}

template <class Amount>
void CurrencyCounter<Amount>::OnDestroy() {
    StopListening();
    _obtainInfos.clear();
    _OnDestroy();
}

template <class Amount>
std::string CurrencyCounter<Amount>::ValueToString(Amount value) {
    return Digits(value);
}

// After each refresh, _value plus all pending targets equals the amount passed in. With 100
// settled and 30 pending, 150 queues a gain of 20; 120 gives -10, so _value becomes 90 and reaches
// 120 when the 30 lands.
template <class Amount>
void CurrencyCounter<Amount>::OnRefresh(Amount value, bool useSkipAnim) {
    value = std::max<Amount>(value, 0);
    if (useSkipAnim) {
        StopEffects();
        _obtainInfos.clear();
        _value = value;
        return ApplyValue_ForUI();
    }

    decltype(_value) difference = value - _value;
    for (const auto& gain : _obtainInfos)
        difference -= gain->Target;
    if (difference > 0 && GetGameObject().IsActiveInHierarchy()) {
        _obtainInfos.push_back(std::make_shared<ObtainInfo>(ObtainInfo{0, static_cast<Amount>(difference)}));
        // The routine shares ownership of the gain, which therefore outlives its removal from the
        // list.
        StartRoutine(Co_PlayFx(_obtainInfos.back()));
        return;
    }
    _value += difference;
    ApplyValue_ForUI();
}

template <class Amount>
void CurrencyCounter<Amount>::ApplyValue_ForUI() {
    auto total = static_cast<Counted>(_value);
    for (const auto& gain : _obtainInfos)
        total += gain->Current;
    // With -20 settled and 5 counted so far the total is -15, which is shown as 0.
    const Amount shown = std::max<Amount>(Rounded(total), 0);
    if (_valueTMP)
        ShowText(ValueToString(shown));
    _ApplyValue_ForUI(shown);
}

template <class Amount>
Routine CurrencyCounter<Amount>::Co_PlayFx(std::shared_ptr<ObtainInfo> gain) {
    float length = MIN_COUNT_UP_SECONDS;
    if (_useAbsorbFx && _fx) {
        // At 0.8 icons per unit, a gain of 10 asks for 8 icons and one of 1000 for 800, which the
        // default limit cuts to 30.
        const Amount wanted = Rounded(Scaled(gain->Target, _fxCountPerValue));
        const Amount count = Util::MathUtil::Clamp<Amount>(wanted, _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain);
        co_await Co_FlyIn(static_cast<int>(count), &length);
    }

    for (float elapsed = 0; elapsed < length;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        // The length is at least MIN_COUNT_UP_SECONDS, so the division is sound, and the clamp
        // makes the last step land exactly on the target.
        gain->Current = Scaled(gain->Target, Clamp01(elapsed / length));
        ApplyValue_ForUI();
        // With no effector there are no arrivals, so each frame of the count stands in for one.
        if (_useAbsorbFx && !_fx)
            OnAbsorbParticle();
    }

    // A hook above may have dropped the gain with a refresh.
    if (_obtainInfos.remove(gain) > 0)
        _value += gain->Target;
    ApplyValue_ForUI();
}

// The template bodies are in this source file, so another amount type needs its own line here to
// link.
template class CurrencyCounter<int>;
template class CurrencyCounter<BigInteger>;

} // namespace Halvora::UI
