/*
 * Readies a pooled bullet for one firing and takes it out of play afterwards. ResetAndFire copies
 * the owner, camps and stats into the bullet, places and turns it, and then has the motion code
 * choose a target and start the life timer. Die announces the end of the shot and hands over to
 * Release, which drops the listeners and gives the bullet back to its pool. Init has to supply a
 * row before the first firing.
 */
#include "battle/bullets/bullet.h"

#include "app/audio/audio_manager.h"
#include "battle/battle_manager.h"
#include "characters/character_base.h"
#include "common/extensions/transforms.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"
#include "engine/scene/layers.h"
#include "foundation/collection_extensions.h"
#include "statics/records/bullet_data.h"
#include "statics/statics_helper.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::Battle {

using Halvora::Util::CollectionExtensions;

namespace {

bool RequireHost(const CharacterBase* hostUnit) {
    if (!hostUnit)
        Log::Error("Bullet.TryFire : hostUnit 이 Null 입니다!!");
    return hostUnit != nullptr;
}

} // namespace

DEFINE_COMPONENT(Bullet, _col, _bowShotHeight, _lookRotSmooth)

void Bullet::Init(const BulletData& data) {
    // The first row stays for good: a later call changes nothing, even with another row.
    if (initialized)
        return;
    initialized = true;
    _data = &data;
}

bool Bullet::ResetAndFire(CharacterBase* hostUnit, const UnitStat& hostUnitStatSnapShot, bool isCrit,
                          Vec3 startPosOverride, Vec3 lookVectorOverride, float scaleOverride) {
    // The host check must come first, because && then stops before hostUnit->Camp() is read
    // through a null pointer.
    return RequireHost(hostUnit) &&
           ResetAndFire(hostUnit, hostUnitStatSnapShot, BattleManager::GetOppositeCamp(hostUnit->Camp()), isCrit,
                        startPosOverride, lookVectorOverride, scaleOverride);
}

bool Bullet::ResetAndFire(CharacterBase* hostUnit, const UnitStat& hostUnitStatSnapShot, E_Camp targetCamp, bool isCrit,
                          Vec3 startPosOverride, Vec3 lookVectorOverride, float scaleOverride) {
    if (!RequireHost(hostUnit))
        return false;
    if (!_data) {
        ReportProblem("a bullet needs its row before it can be fired");
        return false;
    }
    _hostUnit = hostUnit;
    _hostCamp = hostUnit->Camp();
    _targetCamp = targetCamp;
    // A copy, so the damage of this shot no longer depends on what happens to the host or its
    // stats.
    _statSnapshot = hostUnitStatSnapShot;
    _isCrit = isCrit;
    IsSubWeaponBullet = false;
    // A reused bullet would otherwise pass through units it struck in its previous firing.
    _hitUnits.clear();

    const auto rules = PlacementRules::Of(Data());
    Place(rules, WorldManager::TF_Layer_Bullet(), startPosOverride, scaleOverride);
    // Must follow Place, so that the host's height replaces the one the placement gave.
    if (Data().IsGround)
        Common::Exrensions::SetY(GetTransform(), hostUnit->Position().y);
    if (const Vec3 look = ChooseLook(rules, lookVectorOverride); IsGiven(look))
        SetLookVector(look);
    // Taken after the turn: a heading of (0, 0, 1) at Speed 12 gives (0, 0, 12).
    _velocity = LookVector() * Data().Speed;

    JoinTargetLayer();
    _isAlive = true;
    SetObjectActive(true);
    AnnounceFiring();
    // The target comes first, because Init_SetFireData reads its position.
    Init_SetTarget();
    Init_SetFireData();
    return true;
}

// The layer is named after the shooting side, so a bullet aimed at Enemy joins "AllyBullet".
// Another camp only logs a warning: the bullet keeps its former layer and still fires.
void Bullet::JoinTargetLayer() {
    if (_targetCamp == E_Camp::Enemy)
        GetGameObject().SetLayer(Layers::IndexOf("AllyBullet"));
    else if (_targetCamp == E_Camp::Ally)
        GetGameObject().SetLayer(Layers::IndexOf("EnemyBullet"));
    else
        Log::Warning("[Bullet - ResetBullet] 지원하지 않는 targetCamp입니다. {0}", EnumName(_targetCamp));
}

void Bullet::AnnounceFiring() {
    if (!CollectionExtensions::IsNullOrEmpty(Data().StartFx))
        CreateEffect(Data().StartFx);
    if (!CollectionExtensions::IsNullOrEmpty(Data().StartSfx))
        Halvora::Core::Audio::AudioManager::PlaySFX("SFX/" + Data().StartSfx);
}

void Bullet::Die() {
    if (!_isAlive)
        return;
    StopLiving();
    _overrideData = nullptr;
    // Read from the bullet's own row, since the replacement has just been dropped.
    if (!CollectionExtensions::IsNullOrEmpty(_data->DeadBullet))
        CreateBullet(_data->DeadBullet);
    // Must precede Release, which clears the listeners.
    OnDeadEvent.Raise(GetTransform().Position());
    Release();
}

void Bullet::Release() {
    StopLiving();
    OnDeadEvent.Clear();
    ReturnToPool();
}

Effect* Bullet::CreateEffect(std::string_view effectKey, Vec3 startPos, Vec3 lookVectorOverride) {
    // Asked only so that a missing row is named in the log.
    Halvora::Statics::StaticsHelper::GetEffectData(effectKey);
    return BattleManager::CreateEffect(effectKey, IsGiven(startPos) ? startPos : GetTransform().Position(),
                                       IsGiven(lookVectorOverride) ? lookVectorOverride : LookVector(),
                                       GetTransform().LocalScale().x);
}

Bullet* Bullet::CreateBullet(std::string_view /*bulletID*/) {
    Log::Error("Bullet.CreateBullet 은 현재 구현되어 있지 않습니다!");
    return nullptr;
}

std::string_view Bullet::GetObjectPoolKey() const {
    return _data ? Data().key : std::string_view();
}

void Bullet::Validate() const {
    if (!_col || !_col->IsTrigger() || &_col->GetGameObject() != &GetGameObject())
        ReportProblem("_col must be a trigger on the bullet's own object");
}

} // namespace Tavrel::ArcadeWorld::Battle
