/*
 * Plays run as coroutines over one shared pool of icons. Play starts CoroutinePlay, which claims
 * idle icons through Calc_PlayInfos, starts a burst for each, waits for the longest and lets
 * StartFlights send them all off together. An icon counts as used from Claim until CoroutineAbsorb
 * parks it, so overlapping plays share the list without sharing an icon. Init has to come before
 * the first play, because it makes the helper rectangle that turns world positions into anchored
 * ones.
 */
#include "ui_kit/currency/currency_effector.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "engine/ui/rect_transform.h"
#include "foundation/coroutine_util.h"
#include "foundation/math_util.h"

namespace Halvora::UI {
namespace {

using Util::CoroutineUtil;
using Util::MathUtil;

// How much further round each icon bursts than the one before, in radians.
constexpr float MIN_ANGLE_STEP = PI / 10;
// The steps lie between 18 and 40.5 degrees, so a full turn takes about 9 to 20 icons.
constexpr float MAX_ANGLE_STEP = 9 * PI / 40;

void MoveOnCanvas(RectTransform* point, Vec3 worldPosition) {
    if (!point)
        return;
    point->SetPosition(worldPosition);
    // Setting the world position can leave a depth in the parent's space; dropping z afterwards
    // keeps the point in its parent's plane.
    point->GetTransform().SetLocalPosition({Vec2(point->GetTransform().LocalPosition()), 0});
}

} // namespace

// What one play asks for, and what it has claimed so far.
struct CurrencyEffector::PlayState {
    Asset<Sprite> iconSprite;
    Vec2 iconSize;
    // Counts down with each claim, so what is left after a scan is the shortfall.
    int wanted;

    Vec2 spreadCenter{0};
    Vec2 absorbPoint{0};
    float angle = 0;
    std::vector<SpreadInfo> infos{};
};

DEFINE_COMPONENT(CurrencyEffector, _autoInitOnStart, _particleCount, _autoGenerate, _autoGenerateCount,
                 _autoGenerateMaxCount, _particleOrigin, _particleList, _spread_MinDistance, _spread_MaxDistance,
                 _spread_MinTimeLength, _spread_MaxTimeLength, _spread_StartScale, _spread_EndScale, _spread_MoveCurve,
                 _spread_ScaleCurve, _spread_CenterPoint, _absorb_MinTimeLength, _absorb_MaxTimeLength,
                 _absorb_EndScale, _absorb_MoveCurve, _absorb_ScaleCurve, _absorb_CenterPoint, _onAbsorbCalls)

void CurrencyEffector::Start() {
    if (_autoInitOnStart)
        Init();
}

void CurrencyEffector::Init() {
    // The helper is a child of the same transform as the generated icons, so its anchored position
    // can be handed to them.
    GameObject& support = GameObject::Create("CalcSupport", &GetTransform());
    support.SetActive(false);
    _calcSupportRTF = &support.AddComponent<RectTransform>();

    if (!_particleOrigin)
        return;
    // Empty entries go first so that only real icons count: with 100 asked for and 30 listed, 2 of
    // them null, 72 are made. A negative difference makes none.
    std::erase(_particleList, nullptr);
    GenerateParticles(_particleCount - static_cast<int>(_particleList.size()));
}

void CurrencyEffector::GenerateParticles(int count) {
    for (int i = 0; i < count; ++i) {
        CurrencyParticle& particle = Instantiate(*_particleOrigin, &GetTransform());
        particle.Init();
        _particleList.emplace_back(&particle);
    }
}

RoutineHandle CurrencyEffector::Play(const Asset<Sprite>& iconSprite, Vec2 iconSize, int count,
                                     OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb,
                                     const Transform* spreadPoint) {
    if (count <= 0 || !GetGameObject().IsActiveInHierarchy())
        return {};
    // The point moves before the routine starts, because the routine reads it. Without a spread
    // point the last one set stays in force.
    if (spreadPoint)
        SetSpreadPoint_FromUI(spreadPoint->Position());
    return StartRoutine(
        CoroutinePlay({iconSprite, iconSize, count}, std::move(onPlayAbsorb), std::move(onFinishAbsorb)));
}

RoutineHandle CurrencyEffector::Play(const Asset<Sprite>& iconSprite, Vec2 iconSize, int count,
                                     OnPlayAbsorb onPlayAbsorb, const Transform* spreadPoint) {
    return Play(iconSprite, iconSize, count, std::move(onPlayAbsorb), nullptr, spreadPoint);
}

RoutineHandle CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb,
                                     const Transform* spreadPoint) {
    // The zero size is never applied, since Claim sets a size only along with a sprite.
    return Play(nullptr, {0, 0}, count, std::move(onPlayAbsorb), std::move(onFinishAbsorb), spreadPoint);
}

RoutineHandle CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, const Transform* spreadPoint) {
    return Play(count, std::move(onPlayAbsorb), nullptr, spreadPoint);
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vec3 worldPosition) {
    MoveOnCanvas(_spread_CenterPoint, worldPosition);
}

void CurrencyEffector::SetAbsorbPoint_FromUI(Vec3 worldPosition) {
    MoveOnCanvas(_absorb_CenterPoint, worldPosition);
}

void CurrencyEffector::HideAllParticle() {
    // Parking the icons would by itself end bursts and flights, but the play routines would still
    // go on to their callbacks, so the routines are stopped first.
    StopAllRoutines();
    for (std::size_t i = 0; i < _particleList.size(); ++i) {
        if (_particleList[i])
            _particleList[i]->Init();
        else
            Log::Warning("[CurrencyEffector - HideAllParticle] {}'s ParticleList[{}] is null !", GetGameObject().Name(),
                         i);
    }
}

Vec2 CurrencyEffector::Calc_WorldToAnchoredPos(const RectTransform* target) const {
    if (!_calcSupportRTF || !target) {
        Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] {} is null!",
                     _calcSupportRTF ? "target" : "_calcSupportRTF");
        return {0, 0};
    }
    // Moves the helper onto the target and reads the place back as an anchored position. Adding
    // the centre of the target's rectangle aims at its middle even when its pivot is at an edge.
    _calcSupportRTF->SetPosition(target->Position());
    return _calcSupportRTF->AnchoredPosition() + target->LocalRect().Center();
}

void CurrencyEffector::Calc_PlayInfos(PlayState& play) {
    play.spreadCenter = Calc_WorldToAnchoredPos(_spread_CenterPoint);
    play.absorbPoint = Calc_WorldToAnchoredPos(_absorb_CenterPoint);
    const int existing = static_cast<int>(_particleList.size());
    // One full round visits each existing icon once; only if that leaves a shortfall is the pool
    // grown.
    Calc_Infos(play, existing);

    const int room = _autoGenerateMaxCount - existing;
    if (play.wanted == 0 || !_autoGenerate || room <= 0 || _autoGenerateCount <= 0 || !_particleOrigin)
        return;
    // Rounds up to whole batches, then cuts to the room left. With 60 wanted, batches of 50 and
    // room for 70, two batches make 100, cut to 70.
    const int batches = (std::min(play.wanted, room) + _autoGenerateCount - 1) / _autoGenerateCount;
    const int added = std::min(batches * _autoGenerateCount, room);
    GenerateParticles(added);
    // New icons are at the end of the list, and the scan steps before it looks, so it starts one
    // short of the first of them. Icons still wanted after this scan are dropped.
    _lastUsedPartialIndex = existing - 1;
    Calc_Infos(play, added);
}

// Goes on round the list from where the last scan stopped.
void CurrencyEffector::Calc_Infos(PlayState& play, int positions) {
    for (; positions > 0 && play.wanted > 0; --positions) {
        // With 5 icons and the index at 3, a full round visits 4, 0, 1, 2, 3. An empty list never
        // gets here, as its number of positions is 0.
        if (++_lastUsedPartialIndex >= std::ssize(_particleList))
            _lastUsedPartialIndex = 0;
        if (CurrencyParticle* particle = _particleList[_lastUsedPartialIndex]; particle && !particle->IsUsed())
            Claim(play, *particle);
    }
}

void CurrencyEffector::Claim(PlayState& play, CurrencyParticle& particle) const {
    play.angle += Random::Range(MIN_ANGLE_STEP, MAX_ANGLE_STEP);
    const float radius = Random::Range(_spread_MinDistance, _spread_MaxDistance);
    const Vec2 endPoint = play.spreadCenter + radius * Vec2(std::cos(play.angle), std::sin(play.angle));
    // A longer throw takes longer: with the default settings a radius of 80, halfway from 30 to
    // 130, takes 0.325 seconds.
    const float seconds = MathUtil::Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, radius,
                                                                 _spread_MinTimeLength, _spread_MaxTimeLength);
    if (play.iconSprite) {
        particle.SetIconSprite(play.iconSprite);
        particle.SetSizeDelta(play.iconSize);
    }
    particle.SetAnchoredPosition(play.spreadCenter);
    particle.SetLocalScale(VEC_ZERO);
    particle.SetAlpha(0);
    // Marked at once, so that neither the second scan nor another play can claim it too.
    particle.Use();
    // The distance is taken from the end of the burst, where the flight begins, not from the
    // spread centre.
    play.infos.push_back({&particle, endPoint, seconds, glm::distance(endPoint, play.absorbPoint), play.absorbPoint});
    --play.wanted;
}

std::pair<float, float> CurrencyEffector::StartFlights(std::span<const SpreadInfo> infos) {
    // Needs at least one entry, as the minimum of an empty range is undefined; CoroutinePlay
    // checks this.
    const auto [nearest, farthest] = std::ranges::minmax(infos, {}, &SpreadInfo::AbsorbDist);
    const auto flightTime = [&](const SpreadInfo& info) {
        return MathUtil::Lerp_Percent_Between_A_and_B(nearest.AbsorbDist, farthest.AbsorbDist, info.AbsorbDist,
                                                      _absorb_MinTimeLength, _absorb_MaxTimeLength);
    };
    for (const SpreadInfo& info : infos)
        StartRoutine(CoroutineAbsorb(info.Partial, info.AbosrbEndPoint, flightTime(info)));
    // Sorted again, so the pair stays in ascending order even if the minimum time is set above the
    // maximum.
    return std::minmax({flightTime(nearest), flightTime(farthest)});
}

Routine CurrencyEffector::CoroutinePlay(PlayState play, OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb) {
    // Comes before any position is worked out: in a rectangle without extent, all anchors of the
    // children fall on one point.
    if (auto* rect = GetComponent<RectTransform>())
        rect->SetSizeDelta({0, 0});
    Calc_PlayInfos(play);

    float longestBurst = 0;
    for (const SpreadInfo& info : play.infos) {
        longestBurst = std::max(longestBurst, info.SpraedTimeLength);
        StartRoutine(CoroutineSpread(info));
    }
    // Icons with shorter bursts rest at their end points until the longest is over, so all flights
    // start together.
    co_await CoroutineUtil::WaitForSeconds(longestBurst);

    // A play that found no icon skips the flights but still makes both callbacks.
    const auto [shortest, longest] = play.infos.empty() ? std::pair(0.0F, 0.0F) : StartFlights(play.infos);
    if (onPlayAbsorb)
        onPlayAbsorb(shortest, longest);
    if (!onFinishAbsorb)
        co_return;
    // This routine is older than the flights, so it takes one more frame to come after the last of them.
    co_await CoroutineUtil::WaitForSeconds(longest);
    co_await NextFrame();
    onFinishAbsorb();
}

Routine CurrencyEffector::CoroutineSpread(SpreadInfo info) {
    const Ref<CurrencyParticle> particle = info.Partial;
    const Vec2 start = particle->AnchoredPosition();
    particle->SetLocalScale(Vec3(_spread_StartScale));
    particle->SetAlpha(1);
    // A length of 0 skips the loop, and with it the division, leaving the icon at the spread
    // centre for its flight.
    for (float elapsed = 0; elapsed < info.SpraedTimeLength;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        // The icon may have been destroyed or parked during the wait, so this is checked anew
        // after each frame.
        if (!particle || !particle->IsUsed())
            co_return;
        const float t = elapsed / info.SpraedTimeLength;
        particle->SetAnchoredPosition(Lerp(start, info.SpreadEndPoint, _spread_MoveCurve.Evaluate(t)));
        particle->SetLocalScale(Vec3(Lerp(_spread_StartScale, _spread_EndScale, _spread_ScaleCurve.Evaluate(t))));
    }
}

Routine CurrencyEffector::CoroutineAbsorb(Ref<CurrencyParticle> particle, Vec2 endPoint, float length) {
    if (!particle)
        co_return;
    const Vec2 start = particle->AnchoredPosition();
    for (float elapsed = 0; elapsed < length;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        if (!particle || !particle->IsUsed())
            co_return;
        const float t = elapsed / length;
        particle->SetAnchoredPosition(Lerp(start, endPoint, _absorb_MoveCurve.Evaluate(t)));
        // Starts from the scale at which the burst ends, so the size does not jump between the
        // two.
        particle->SetLocalScale(Vec3(Lerp(_spread_EndScale, _absorb_EndScale, _absorb_ScaleCurve.Evaluate(t))));
    }
    // Parked before the listeners run, so a play started by one of them can claim this icon again.
    // An icon lost on the way raises nothing.
    particle->Init();
    _onAbsorbCalls.Invoke(*this);
    _onAbsorbPartial.Raise();
}

} // namespace Halvora::UI
