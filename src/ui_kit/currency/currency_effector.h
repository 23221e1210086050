#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/ui/method_calls.h"
#include "ui_kit/currency/currency_particle.h"

#include <span>

namespace Halvora::UI {

// Shows a gain as icons that burst out of a spread point and then fly into an absorb point, the nearer ones faster. The
// icons are pooled children of its rectangle, and every position is measured from that rectangle's centre.
class CurrencyEffector final : public Component {
    DECLARE_COMPONENT(CurrencyEffector, Component)

public:
    // Told the shortest and the longest flight time as the flight begins; (0, 0) when no icon was free.
    using OnPlayAbsorb = std::function<void(float minAbsorbTime, float maxAbsorbTime)>;
    // Called once the last icon of the play has arrived.
    using OnFinishAbsorb = std::function<void()>;

    void Init();

    // Without a sprite the icons keep their look. A count below 1, or an inactive effector, plays and calls nothing.
    // Gives the routine of the play.
    RoutineHandle Play(const Asset<Sprite>& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                       OnFinishAbsorb onFinishAbsorb, const Transform* spreadPoint);
    RoutineHandle Play(const Asset<Sprite>& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                       const Transform* spreadPoint);
    RoutineHandle Play(int count, OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb,
                       const Transform* spreadPoint);
    RoutineHandle Play(int count, OnPlayAbsorb onPlayAbsorb, const Transform* spreadPoint);

    // These two affect the plays that start afterwards.
    void SetSpreadPoint_FromUI(Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Vec3 worldPosition);
    // Ends every play at once, raising and calling nothing.
    void HideAllParticle();

    Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }

    void Start() override;

private:
    struct SpreadInfo {
        Ref<CurrencyParticle> Partial;
        Vec2 SpreadEndPoint;
        float SpraedTimeLength;
        float AbsorbDist;
        Vec2 AbosrbEndPoint;
    };
    struct PlayState;

    void GenerateParticles(int count);
    Vec2 Calc_WorldToAnchoredPos(const RectTransform* target) const;
    void Calc_PlayInfos(PlayState& play);
    void Calc_Infos(PlayState& play, int positions);
    void Claim(PlayState& play, CurrencyParticle& particle) const;
    // Gives the shortest and the longest flight time.
    std::pair<float, float> StartFlights(std::span<const SpreadInfo> infos);

    Routine CoroutinePlay(PlayState play, OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb);
    Routine CoroutineSpread(SpreadInfo info);
    Routine CoroutineAbsorb(Ref<CurrencyParticle> particle, Vec2 endPoint, float length);

    bool _autoInitOnStart = false;
    int _particleCount = 100;
    bool _autoGenerate = true;
    int _autoGenerateCount = 50;
    int _autoGenerateMaxCount = 300;
    Ref<CurrencyParticle> _particleOrigin;
    std::vector<Ref<CurrencyParticle>> _particleList;

    float _spread_MinDistance = 30;
    float _spread_MaxDistance = 130;
    float _spread_MinTimeLength = 0.2F;
    float _spread_MaxTimeLength = 0.45F;
    float _spread_StartScale = 0.7F;
    float _spread_EndScale = 0.7F;
    AnimationCurve _spread_MoveCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve _spread_ScaleCurve = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<RectTransform> _spread_CenterPoint;

    float _absorb_MinTimeLength = 0.3F;
    float _absorb_MaxTimeLength = 0.7F;
    float _absorb_EndScale = 1;
    AnimationCurve _absorb_MoveCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve _absorb_ScaleCurve = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<RectTransform> _absorb_CenterPoint;

    // The listeners that data wires to each arrival.
    MethodCalls _onAbsorbCalls;

    int _lastUsedPartialIndex = 0;
    Ref<RectTransform> _calcSupportRTF;
    Event<> _onAbsorbPartial;
};

} // namespace Halvora::UI
