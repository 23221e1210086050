/*
 * Turns one attack into bullets, a muzzle effect and a sound. The bullet row is prepared ahead of
 * time as a private copy of the template's record with this weapon's settings written over it, and
 * each volley reuses it. At the moment of firing, the place, the direction and the critical flag
 * are settled once and shared by the whole attack. Flying weapons fire from themselves with their
 * own damage; others fire from the hero with the hero's stats.
 */
#include "battle/sub_weapons/weapon.h"

#include "battle/battle_manager.h"
#include "battle/bullets/bullet.h"
#include "battle/effects/effect.h"
#include "battle/weapon_sounds.h"
#include "characters/player/player.h"
#include "statics/records/bullet_data.h"
#include "statics/records/weapon_data.h"
#include "statics/statics_helper.h"

namespace Tavrel::ArcadeWorld::Battle {

using Halvora::Statics::BulletData;

namespace {

constexpr float HAND_SETBACK = 0.1F;

} // namespace

std::shared_ptr<const BulletData> Weapon::MakeBulletRow() const {
    const BulletData* original =
        _bullet_Attack ? Halvora::Statics::StaticsHelper::GetBulletData(_bullet_Attack->GetGameObject().Name())
                       : nullptr;
    if (!original)
        return nullptr;

    // A copy, because the record from the tables is shared and must not take on one weapon's
    // settings. Its key stays that of the original, and FireVolley passes that key on.
    auto row = std::make_shared<BulletData>(*original);
    row->LifeTime = _bullet_Lifetime;
    row->DamageMult = _bullet_DamageMult;
    row->Penetration = _bullet_Penetration;
    row->IsGround = _bullet_OnGround;
    row->Speed = _bullet_Speed;
    row->FireType_Enum = _bullet_Speed != 0 ? E_Bullet_FireType::Straight : E_Bullet_FireType::JustStay;
    // The number and the enum hold the same choice, so both have to be written.
    row->FireType = static_cast<int>(row->FireType_Enum);
    // Without an effect of its own the weapon keeps the one in the original record; the sounds
    // below follow the same rule.
    if (_fx_Hit)
        row->HitFx = _fx_Hit->Name();
    if (const std::string_view sounds = HitSoundsOf(_data->Category_Enum); !sounds.empty())
        row->HitSfx = sounds;
    return row;
}

void Weapon::FireWeaponAttackBullet() {
    if (!_isInit || !_hostPlayer)
        return;
    const Vec3 firePos = _isFlyingWeapon ? GetTransform().Position() : HandPosition();
    const Vec3 direction = FireDirection(firePos);
    // Asked once per attack, so that all bullets of the volley and the muzzle effect agree.
    const bool isCrit = _hostPlayer->IsNextAttackIsCritical();

    // Without a bullet row there are no bullets, but the effect and the sound still play.
    if (_bulletRow)
        FireVolley(firePos, direction, isCrit);
    // A critical hit falls back to the ordinary effect when no critical one is set.
    if (GameObject* muzzle = isCrit && _fx_Attack_Crit ? _fx_Attack_Crit : _fx_Attack)
        BattleManager::CreateEffect_FromResources(muzzle, firePos, direction);
    PlayAttackSound(_data->Category_Enum);
}

void Weapon::FireVolley(Vec3 firePos, Vec3 direction, bool isCrit) {
    UnitStat stat = _hostPlayer->FinalStatSnapShot();
    // Changes only this local copy of the hero's stats, so the hero's own attack stays as it is.
    if (_isFlyingWeapon)
        stat.Attack = FinalAttackDamage() + stat.AttackAdd_SubWeapon;

    // Centres the fan on the direction: three bullets at a spread of 15 go at -15, 0 and 15
    // degrees, two at -7.5 and 7.5.
    const float middle = static_cast<float>(_bullet_Count - 1) / 2;
    for (int i = 0; i < _bullet_Count; ++i) {
        const Vec3 heading = AngleAxis(_bullet_SpreadAngle * (static_cast<float>(i) - middle), VEC_UP) * direction;
        Bullet* bullet = BattleManager::CreateBullet_WithOverrideData(_bulletRow->key, _bulletRow, stat, _hostPlayer,
                                                                      isCrit, firePos, heading);
        if (bullet)
            bullet->IsSubWeaponBullet = _isFlyingWeapon;
    }
}

// A target takes precedence over the facing. A flying weapon uses its own target and its own
// forward, never the hero's. The height is dropped, so shots travel level.
Vec3 Weapon::FireDirection(Vec3 firePos) const {
    const Transform* target = _hostPlayer->LookingTargetTF();
    Vec3 direction = _hostPlayer->LookVector();
    if (_isFlyingWeapon) {
        target = _targetEnemy ? &_targetEnemy->GetTransform() : nullptr;
        direction = GetTransform().Forward();
    }
    if (target)
        direction = Normalized(target->Position() - firePos);
    return {direction.x, 0, direction.z};
}

// Slightly behind the hero's centre, against the look direction; with no centre set, the hero's
// position stands in.
Vec3 Weapon::HandPosition() const {
    const Transform* center = _hostPlayer->TF_Center();
    return (center ? center->Position() : _hostPlayer->Position()) - _hostPlayer->LookVector() * HAND_SETBACK;
}

void Weapon::CreatePreFX() {
    if (!_fx_PreAttack || !_hostPlayer)
        return;
    // Parented to the hero, so the effect moves along with him during the wind-up.
    if (Effect* effect =
            BattleManager::CreateEffect_FromResources(_fx_PreAttack, HandPosition(), _hostPlayer->LookVector()))
        effect->GetTransform().SetParent(&_hostPlayer->GetTransform());
}

} // namespace Tavrel::ArcadeWorld::Battle
