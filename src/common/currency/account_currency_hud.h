#pragma once

#include "engine/core/event.h"
#include "foundation/namespaces.h"
#include "ui_kit/currency/currency_hud_base.h"

namespace Tavrel::UserCurrency {

// A counter of an amount that the account keeps in a field of its own.
class AccountCurrencyHUD : public CurrencyHUDBase {
protected:
    AccountCurrencyHUD(int (*readAmount)(), Event<int>& onChange) : _readAmount(readAmount), _onChange(onChange) {}

    static void SetSpreadPointOf(std::type_index counterType, Vec3 worldPosFromCanvas);

private:
    void _OnDestroy() override {}
    void _Start() override {}
    void _OnAbsorbParticle() override {}
    void _ApplyValue_ForUI(int /*value*/) override {}
    void PlayHaptic() override;
    void RegistEvent(Callback callback) override { _onChange.Add(this, callback); }
    void UnregistEvent(Callback callback) override { _onChange.Remove(this, callback); }
    int GetCurrencyValue_FromUserData() override { return _readAmount(); }
    std::string ValueToString(int value) override;

    int (*_readAmount)();
    Event<int>& _onChange;
};

// The gold counter.
class CoinHUD final : public AccountCurrencyHUD {
    DECLARE_COMPONENT(CoinHUD, AccountCurrencyHUD)

public:
    CoinHUD();
    // Where the next gain flies in from.
    static void SetSpreadPoint(Vec3 worldPosFromCanvas) { SetSpreadPointOf(typeid(CoinHUD), worldPosFromCanvas); }
};

// The gem counter.
class GemHUD final : public AccountCurrencyHUD {
    DECLARE_COMPONENT(GemHUD, AccountCurrencyHUD)

public:
    GemHUD();
    // Where the next gain flies in from.
    static void SetSpreadPoint(Vec3 worldPosFromCanvas) { SetSpreadPointOf(typeid(GemHUD), worldPosFromCanvas); }
};

} // namespace Tavrel::UserCurrency

namespace Tavrel {
using UserCurrency::CoinHUD;
using UserCurrency::GemHUD;
} // namespace Tavrel
