#pragma once

#include "characters/allies/ally_owner.h"
#include "characters/skill_unit.h"

namespace Halvora::Statics {
struct AllyData;
}

namespace Tavrel::ArcadeWorld::ForCharacter {

// A captured monster in the field. It keeps to an anchor beside the hero, attacks what the hero attacks or else the
// nearest wild monster, and runs back when it falls behind. Knocked out, it stays away until it is revived at home.
class Ally final : public SkillUnit {
    DECLARE_COMPONENT(Ally, SkillUnit)

public:
    static constexpr float PLAYER_FOLLOW_DISTANCE = 10;

    // Also brings it to life.
    void Init(const Halvora::Statics::AllyData* data, IAllyOwner* ownerPlayer);

    // Its place on the ring round the owner, which may lie in a wall or over water.
    Vec3 AnchorPos() const { return _anchorPos; }
    void SetAnchorPos(Vec3 position) { _anchorPos = position; }
    // Where it goes to be at its anchor: as far toward it as a straight walk from the owner gets.
    Vec3 AnchorFooting() const { return _anchorFooting; }
    void SetAnchorFooting(Vec3 position) { _anchorFooting = position; }
    Quat AnchorQuaternion() const { return _anchorQuaternion; }
    void SetAnchorQuaternion(Quat rotation) { _anchorQuaternion = rotation; }
    // At its footing; also when a shore or a wall has pulled the footing in to the owner's feet, where the two bodies
    // keep the ally from standing: there, coming up beside the owner is arriving.
    bool IsAtAnchor() const;

    void RefreshBattleTarget() override;
    void Update() override;

private:
    void OnInit() override;
    void OnRelease() override;
    void OnAlive() override;
    void OnDead() override { HideHpBar(); }
    void OnDeadDisappear() override;
    void _OnTerminateState() override;
    void _OnDamaged(int amount, CharacterBase* attackerUnit, bool isCrit, bool isSubWeaponAttack) override;
    void OnAdd_EnemyInAtkRangeCount(CharacterBase* opposite) override;
    void OnRemove_EnemyInAtkRangeCount(CharacterBase* opposite) override;

    bool IsLeftBehind() const;

    const Halvora::Statics::AllyData* _data = nullptr;
    Ref<IAllyOwner> _ownerPlayer;
    Vec3 _anchorPos = VEC_ZERO;
    Vec3 _anchorFooting = VEC_ZERO;
    Quat _anchorQuaternion = QUAT_IDENTITY;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
