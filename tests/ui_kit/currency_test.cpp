/*
 * Runs currency counters and their particle effector through simulated time, and compares how many
 * icons fly with when each number changes. A purse keeps its money in a static amount and listens
 * to a static event, so a single Set reaches all the purses of one Amount on the canvas. Layouts
 * are JSON texts given to Show, and Shown reads a counter's label back.
 */
#include "engine/scene/define_component.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"
#include "ui_kit/currency/currency_effector.h"
#include "ui_kit/currency/currency_hud_base.h"
#include "ui_kit/currency/currency_hud_base_big_int.h"

namespace Halvora::UI {
namespace {

using Testing::IsNear;

template <class Amount>
class Purse : public CurrencyCounter<Amount> {
public:
    using Callback = typename CurrencyCounter<Amount>::Callback;

    // The assignment is the argument of Raise, so the amount is already the new one when a
    // listener asks GetCurrencyValue_FromUserData.
    static void Set(const Amount& value) { changed.Raise(amount = value); }

    static inline Amount amount = 0;
    static inline Event<Amount> changed;
    int arrivals = 0;
    int pulses = 0;

private:
    void _OnDestroy() override {}
    void _Start() override {}
    void _OnAbsorbParticle() override { ++arrivals; }
    void PlayHaptic() override { ++pulses; }
    void RegistEvent(Callback callback) override { changed.Add(this, callback); }
    void UnregistEvent(Callback callback) override { changed.Remove(this, callback); }
    void _ApplyValue_ForUI(Amount /*value*/) override {}
    Amount GetCurrencyValue_FromUserData() override { return amount; }
};

class SmallPurse : public Purse<int> {
    DECLARE_COMPONENT(SmallPurse, Purse<int>)
};
DEFINE_COMPONENT(SmallPurse)

class BigPurse : public Purse<BigInteger> {
    DECLARE_COMPONENT(BigPurse, Purse<BigInteger>)
};
DEFINE_COMPONENT(BigPurse)

class Currency : public Testing::UiTest {
protected:
    // The amount is static and outlives a test, so without this the next one would start with
    // money left over.
    void SetUp() override { SmallPurse::amount = 0; }

    // `more` lands after the last member inside the component's braces, so it must begin with a
    // comma.
    static std::string Counter(const std::string& name, const std::string& type = "SmallPurse",
                               const std::string& more = "") {
        return R"({"name": ")" + name + R"(", "base": "UI/Kit/Counter", "components": {")" + type +
               R"(": {"_fx": "Effector", "_icon": "Icon", "_iconAnim": "Icon", "_valueTMP": "Value")" + more + "}}}";
    }

    std::string Shown(const std::string& counter) const { return Get<Text>(counter + "/Value").GetText(); }

    CurrencyEffector& ShowEffector() {
        Show(R"({"name": "From", "components": {"RectTransform": {"_position": [0, -300]}}},
                {"name": "To", "components": {"RectTransform": {"_anchor": "TopRight", "_size": 40}}},
                {"name": "Fx", "components": {"RectTransform": {"_size": 50}, "CurrencyEffector": {"_autoInitOnStart": true,
                  "_particleOrigin": "@UI/Kit/CurrencyParticle", "_spread_CenterPoint": "From", "_absorb_CenterPoint": "To"}}})");
        return Get<CurrencyEffector>("Fx");
    }

    std::vector<CurrencyParticle*> Particles() const { return canvas->GetComponentsInChildren<CurrencyParticle>(); }
    auto UsedCount() const { return std::ranges::count_if(Particles(), &CurrencyParticle::IsUsed); }
};

// To is 40 wide in the top right corner of a 540 by 960 canvas, so its centre is 250 right and 460
// up from the middle. The icon in flight keeps that target although the absorb point changes after
// the start. Were particle 9 not in use, the loop would end at once with lastSeen at zero.
TEST_F(Currency, IconsFlyFromTheSpreadPointToTheCentreOfTheAbsorbPoint) {
    CurrencyEffector& fx = ShowEffector();
    int arrivals = 0;
    int arrivalsAtFinish = 0;
    Vec2 times{-1};
    const auto noteTimes = [&](float shortest, float longest) { times = {shortest, longest}; };
    fx.OnAbsorbParticle().Add(&fx, [&] { ++arrivals; });
    fx.Play(8, noteTimes, [&] { arrivalsAtFinish = arrivals; }, nullptr);
    EXPECT_TRUE(IsNear(Particles()[1]->AnchoredPosition(), {0, -300}));
    engine.RunSeconds(1.3);
    EXPECT_TRUE(IsNear(times, {0.3F, 0.7F}, 1e-5F));
    EXPECT_EQ(arrivalsAtFinish, 8);

    fx.Play(1, noteTimes, nullptr);
    fx.SetAbsorbPoint_FromUI(VEC_ZERO);
    Vec2 lastSeen{0};
    for (const CurrencyParticle* particle = Particles()[9]; particle->IsUsed(); engine.RunFrames(1))
        lastSeen = particle->AnchoredPosition();
    EXPECT_TRUE(IsNear(times, {0.7F, 0.7F}, 1e-5F));
    EXPECT_TRUE(IsNear(lastSeen, {250, 460}, 23));
}

// The pool grows by 50 at a time: 130 in use need 150, and 201 need 250. The play of 500 gets the
// 99 left under the ceiling of 300, and the one after it gets none and hears two zero times.
TEST_F(Currency, ThePoolGrowsInBatchesUpToItsCeiling) {
    CurrencyEffector& fx = ShowEffector();
    const std::tuple<int, std::size_t, int> plays[] = {
        {100, 100, 100}, {30, 150, 130}, {71, 250, 201}, {500, 300, 300}};
    for (const auto& [count, pooled, used] : plays) {
        fx.Play(count, nullptr, nullptr);
        EXPECT_EQ(Particles().size(), pooled);
        EXPECT_EQ(UsedCount(), used);
    }
    Vec2 times{-1};
    fx.Play(1, [&](float shortest, float longest) { times = {shortest, longest}; }, nullptr);
    EXPECT_EQ(times, Vec2(0));

    fx.OnAbsorbParticle().Add(&fx, [] { ADD_FAILURE() << "a hidden particle arrived"; });
    engine.RunSeconds(0.5);
    fx.HideAllParticle();
    engine.RunSeconds(1);
    EXPECT_EQ(UsedCount(), 0);
}

// Old follows the money without particles, while New holds its number until they land. Each round
// waits until they are back, or UsedCount would include the round before. The arrivals add up to 1
// + 2 + 2 + 8 + 30 = 43.
TEST_F(Currency, ARiseFliesInOnlyOnTheCounterEnabledLast) {
    Show(Counter("Old") + "," + Counter("New"));
    const auto& focused = Get<SmallPurse>("New");
    EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD(typeid(SmallPurse)), &focused);
    const std::pair<int, int> particlesOfGain[] = {{1, 1}, {2, 2}, {3, 2}, {10, 8}, {100, 30}};
    for (const auto& [gain, particles] : particlesOfGain) {
        const std::string before = Shown("New");
        SmallPurse::Set(SmallPurse::amount + gain);
        EXPECT_EQ(UsedCount(), particles);
        engine.RunSeconds(0.4);
        EXPECT_EQ(Shown("New"), before);
        EXPECT_EQ(Shown("Old"), std::to_string(SmallPurse::amount));
        engine.RunSeconds(1.2);
        EXPECT_EQ(Shown("New"), Shown("Old"));
    }
    EXPECT_EQ(focused.arrivals, 43);
    EXPECT_GT(focused.pulses, 5);
    EXPECT_LT(focused.pulses, 20);
}

TEST_F(Currency, EveryChangeOfAFrameCountsAndAFallShowsAtOnce) {
    SmallPurse::amount = 50;
    Show(Counter("Gold"));
    SmallPurse::Set(60);
    SmallPurse::Set(75);
    SmallPurse::Set(70);
    // The fall of 5 comes off the shown 50 at once, while the rises of 10 and 15 wait for their
    // particles: 45 now, 70 later.
    EXPECT_EQ(Shown("Gold"), "45");
    engine.RunSeconds(2);
    EXPECT_EQ(Shown("Gold"), "70");
}

// Three cases without particles: a gain too small to yield one, an effector switched off after the
// gain, and a counter on an inactive canvas, which must show its number without a frame.
TEST_F(Currency, TheCountNeverWaitsForParticlesThatWillNotCome) {
    Show(Counter("Gold", "SmallPurse", R"(, "_minFxMaxCountPerObtain": 0, "_fxCountPerValue": 0.1)"));
    SmallPurse::Set(1);
    engine.RunSeconds(0.3);
    EXPECT_EQ(Shown("Gold"), "1");

    SmallPurse::Set(100);
    Object("Effector").SetActive(false);
    engine.RunSeconds(0.3);
    EXPECT_EQ(Shown("Gold"), "100");

    canvas->SetActive(false);
    Get<SmallPurse>("Gold").Refresh(200, false);
    EXPECT_EQ(Shown("Gold"), "200");
}

TEST_F(Currency, ABigCounterIsExactAndRoundsItsParticlesDown) {
    BigPurse::amount = BigInteger("1000000000000000000000000");
    Show(Counter("Gold", "BigPurse"));
    BigPurse::Set(BigPurse::amount + 2);
    EXPECT_EQ(UsedCount(), 1);
    // No time has passed since the first gain, so its 1 particle is still out beside the 30 of
    // this one.
    BigPurse::Set(BigPurse::amount * 2);
    EXPECT_EQ(UsedCount(), 31);
    engine.RunSeconds(2);
    EXPECT_EQ(Shown("Gold"), "2000000000000000000000004");
}

} // namespace
} // namespace Halvora::UI
