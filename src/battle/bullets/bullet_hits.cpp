/*
 * Turns trigger contacts into hits. OnTriggerEnter drops units of the wrong camp and sends the
 * rest to capture, healing or damage. The last two first ask CanHit and then run ApplyImpact,
 * which records the unit so that a penetrating bullet cannot hit it twice in one firing. Captures
 * do not use that record.
 */
#include "battle/bullets/bullet.h"

#include "battle/battle_manager.h"
#include "battle/capture/capture_monster_manager.h"
#include "characters/enemies/enemy.h"
#include "common/haptic_util.h"
#include "common/sound/sound_manager.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "foundation/collection_extensions.h"
#include "statics/records/bullet_data.h"
#include "statics/records/effect_data.h"

namespace Tavrel::ArcadeWorld::Battle {

using Halvora::Util::CollectionExtensions;

namespace {

constexpr int BALL_DAMAGE = 1;
constexpr float HIT_VOLUME = 0.7F;
constexpr float HIT_SOUND_WINDOW = 0.1F;

// Draws one name by dropping a random number of leading ones. "a,b, c" holds two commas, so count
// is 3; a draw of 2 drops "a," and "b,", and Trim turns " c" into "c". A text without commas is
// used whole.
void PlayOneOf(std::string_view commaSeparated) {
    static RandomStream choices;
    const auto count = static_cast<int>(std::ranges::count(commaSeparated, ',')) + 1;
    for (int skipped = choices.Range(0, count); skipped > 0; --skipped)
        commaSeparated.remove_prefix(commaSeparated.find(',') + 1);
    const std::string_view name = CollectionExtensions::Trim(commaSeparated.substr(0, commaSeparated.find(',')));
    SoundManager::PlaySfx(name, HIT_VOLUME, 1, HIT_SOUND_WINDOW);
}

} // namespace

void Bullet::OnTriggerEnter(Collider& other) {
    // One physics step may report several contacts; those after the fatal one do not count.
    auto* unit = _isAlive ? other.GetComponent<CharacterBase>() : nullptr;
    if (!unit || unit->Camp() == E_Camp::None || unit->Camp() != _targetCamp)
        return;

    // Tested first, so a ball that meets an enemy never deals the row's damage or healing.
    if (IsCatchBall && unit->Camp() == E_Camp::Enemy)
        TryCapture(*unit);
    else if (Data().IsHealBullet)
        HealHit(*unit);
    else
        DamageHit(*unit);
}

bool Bullet::CanHit(CharacterBase& unit) const {
    return unit.IsAlive() && std::ranges::find(_hitUnits, Ref(&unit)) == _hitUnits.end();
}

void Bullet::DamageHit(CharacterBase& unit) {
    // The row's own target camp, seen from the host's camp, must match as well as the camp chosen
    // at firing.
    if (!CanHit(unit) || unit.Camp() != BattleManager::GetTargetCamp(_hostCamp, Data().TargetCamp_Enum))
        return;
    // The cast below drops the fraction: a DamageMult of 1.5 with an Attack of 15 gives 22.5,
    // dealt as 22. HealHit passes the fraction on.
    const float amount = Data().DamageMult * static_cast<float>(_statSnapshot.Attack);
    unit.Damaged(static_cast<int>(amount), _hostUnit, _isCrit, IsSubWeaponBullet);
    ApplyImpact(unit);
    if (Data().Haptic)
        HapticUtil::Haptic(HapticType::LightImpact);
    // Comes last, because Die drops the replacement row that the steps above read through Data().
    if (!Data().Penetration)
        Die();
}

void Bullet::HealHit(CharacterBase& unit) {
    if (!CanHit(unit))
        return;
    unit.Heal(Data().DamageMult * static_cast<float>(_statSnapshot.Attack));
    ApplyImpact(unit);
    if (!Data().Penetration)
        Die();
}

// The ball bounces off a monster that is still standing, and flies through a fallen one that cannot be caught.
void Bullet::TryCapture(CharacterBase& unit) {
    // A unit without an Enemy component leaves the ball flying.
    auto* enemy = unit.GetComponent<Enemy>();
    if (!enemy)
        return;
    const Vec3 position = GetTransform().Position();
    if (enemy->IsAlive()) {
        BattleManager::CreateEffect(Halvora::Statics::EffectData::FX_MonsterBall_Fail, _hostUnit, position,
                                    LookVector());
        enemy->Damaged(BALL_DAMAGE, _hostUnit, false, false);
        Die();
    } else if (enemy->IsCaptureAble()) {
        CaptureMonsterManager::BeginCaptured(enemy, position);
        Die();
    }
}

void Bullet::ApplyImpact(CharacterBase& unit) {
    const BulletData& data = Data();
    _hitUnits.emplace_back(&unit);
    unit.CreateEffect(data.HitFx);
    if (!CollectionExtensions::IsNullOrEmpty(data.HitSfx))
        PlayOneOf(data.HitSfx);
    if (!CollectionExtensions::IsNullOrEmpty(data.HitBullet))
        CreateBullet(data.HitBullet);
    if (data.KnockBack != 0) {
        // A bullet at rest has no heading to push along, so it pushes away from its own position,
        // as a circular one does. From (0, 0, 0), a unit at (2, 0, 0) is pushed along +x.
        const bool outward = data.IsCircularKnockBack || _velocity == VEC_ZERO;
        const Vec3 direction = outward ? unit.Position() - GetTransform().Position() : _velocity;
        unit.KnockBack(direction, data.KnockBack, data.KnockBackJumpAmount, false);
    }
    if (data.Stun != 0)
        unit.Stun(data.Stun);
}

} // namespace Tavrel::ArcadeWorld::Battle
