/*
 * Runs one pooled effect through repeated lives. Init ties it to its row and to time-scale changes
 * once, and that tie lasts until the object is destroyed, not until it returns to the pool. Each
 * life then starts with ResetEffect, which places it and starts its timer, and ends with Die,
 * which hands it back to the pool.
 */
#include "battle/effects/effect.h"

#include "characters/character_base.h"
#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/define_component.h"
#include "statics/records/effect_data.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::Battle {

DEFINE_COMPONENT(Effect, _anim, _particles)

void Effect::Init(const Halvora::Statics::EffectData& info) {
    if (initialized)
        return;
    initialized = true;
    _data = &info;
    // A list filled in the template is kept as it is; the search runs only for an empty one.
    if (_particles.empty())
        for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
            _particles.emplace_back(system);
    TimeManager::AddOnTimeScaleChangedEvent(this, &Effect::UpdateEffectTimeScale);
}

void Effect::Release() {
    TimeManager::RemoveOnTimeScaleChangedEvent(this, &Effect::UpdateEffectTimeScale);
}

void Effect::OnDestroy() {
    // An effect that never went through Init has no listener to remove.
    if (initialized)
        Release();
}

void Effect::ResetEffect(CharacterBase* hostUnit, Vec3 startPosOverride, Vec3 lookVectorOverride, float scaleOverride) {
    if (!_data) {
        ReportProblem("an effect needs its row before it can start");
        return;
    }
    _hostUnit = hostUnit;
    const auto rules = PlacementRules::Of(*_data);
    Place(rules, WorldManager::TF_Layer_Effect(), startPosOverride, scaleOverride);
    // When no look direction results, the rotation is left as Place set it.
    if (const Vec3 look = ChooseLook(rules, lookVectorOverride); IsGiven(look))
        SetLookVector(look);
    ResetLifeTime();
    _isAlive = true;
    // Shown last, once position, direction and timer belong to the new life, so nothing of the
    // previous one is seen.
    SetObjectActive(true);
}

void Effect::Die() {
    // A second call in the same life stops here, so the object is not returned to the pool twice.
    if (!_isAlive)
        return;
    StopLiving();
    _hostUnit = nullptr;
    ReturnToPool();
}

void Effect::ResetLifeTime(float forceLifeTime) {
    // The default of -1 takes the row's time; another value wins over it, so 3 gives three seconds
    // even if the row says 5.
    _lifeTime = forceLifeTime == ROW_LIFE_TIME && _data ? _data->LifeTime : forceLifeTime;
    _lifeTimeTimer.StartTimer(_lifeTime);
}

void Effect::Update() {
    if (_isAlive)
        _lifeTimeTimer.ElapsedTime(TimeManager::deltaTime());
}

void Effect::UpdateEffectTimeScale(float timeScale) {
    for (ParticleSystem* system : _particles) {
        if (system)
            system->simulationSpeed = timeScale;
        else
            Log::Error("[Effect - UpdateEffectTimeScale] particle 수집 버튼을 눌러주세요! {}", GetGameObject().Name());
    }
    if (_anim)
        _anim->SetSpeed(timeScale);
}

std::string_view Effect::GetObjectPoolKey() const {
    return _data ? _data->key : std::string_view();
}

} // namespace Tavrel::ArcadeWorld::Battle
