#pragma once

#include "battle/battle_object.h"

#include <vector>

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Tavrel::ArcadeWorld::Battle {

// A pooled visual effect, driven by a row of the effect table and started by BattleManager. It plays in game time, so
// slow motion slows its particles and its animator too.
class Effect final : public BattleObject {
    DECLARE_COMPONENT(Effect, Halvora::Util::BehaviourBase)

public:
    static constexpr float ROW_LIFE_TIME = -1;

    // Once. The row must outlast the effect.
    void Init(const Halvora::Statics::EffectData& info);
    void Release();

    void ResetEffect(CharacterBase* hostUnit, Vec3 startPosOverride = VEC_ZERO, Vec3 lookVectorOverride = VEC_ZERO,
                     float scaleOverride = 1);
    void Die() override;
    void ResetLifeTime(float forceLifeTime = ROW_LIFE_TIME);
    void UpdateEffectTimeScale(float timeScale);

    const Halvora::Statics::EffectData* Data() const { return _data; }
    Animator* Anim() const { return _anim; }
    float LifeTime() const { return _lifeTime; }
    void SetLifeTime(float lifeTime) { _lifeTime = lifeTime; }
    // Unlike a bullet's, it is not flattened.
    void SetLookVector(Vec3 lookVector) { Face(lookVector); }
    std::string_view GetObjectPoolKey() const override;

    void Update() override;
    void OnDestroy() override;

private:
    Ref<Animator> _anim;
    // When the template lists none, Init collects all that it has.
    std::vector<Ref<ParticleSystem>> _particles;

    const Halvora::Statics::EffectData* _data = nullptr;
    float _lifeTime = 5;
    [[maybe_unused]] Vec3 _velocity;
};

} // namespace Tavrel::ArcadeWorld::Battle
