#pragma once

#include "characters/character_base.h"
#include "characters/hud/character_hud_type.h"

namespace Tavrel::BattleSkill {
class BattleSkillBase;
}
namespace Tavrel::ArcadeWorld::CharacterHUD {
class CharacterHUDBase;
}

namespace Tavrel::ArcadeWorld::ForCharacter {

// What a wild monster and a captured one have in common: stats from a table row, a HUD borrowed for each life, and a
// way of fighting, which is to pick a ready skill, close in on the target and use it.
class SkillUnit : public CharacterBase {
    DECLARE_COMPONENT(SkillUnit, CharacterBase)

public:
    BattleSkill::BattleSkillBase* CurActiveSkill() const { return _activeSkill; }
    // Keeps a skill that is chosen already, and finds none while all are cooling down.
    void SetActiveBattleSkill();
    bool TryDoSkill();
    virtual void RefreshBattleTarget() = 0;
    // Null when there is no target, or it has fallen.
    IBattleTarget* LivingTarget() const;
    // False without an active skill.
    bool IsInReach(const IBattleTarget& target) const;
    Vec3 DirectionTo(const IBattleTarget& target) const;

    void DoTimingEvent(int param) override;
    void OnChangedTimeScale(float timeScale) override;
    void Validate() const override;

protected:
    template <class Row>
    void ApplyRow(const Row& row) {
        _originStat.Attack = row.AttackPower;
        _originStat.AtkSpd = row.AttackSpeed;
        _originStat.AtkRange = row.AttackRange;
        _originStat.MaxHp = row.MaxHp;
        _originStat.MoveSpeed = row.MoveSpeed;
        _originStat.RetreatSpeed = row.RetreatSpeed;
        SetSightRange(row.SightRange);
        UpdateAgentSpeedFromOriginStat_MoveSpeed();
        RefillFullHp();
    }

    void ForgetAttack();

    // Gives back the one that it holds first.
    void BorrowHud(E_CharacterHUDType type);
    void ReturnHud();
    void ShowHpBar();
    void HideHpBar();
    // The HP bar, the damage number and the flash.
    void ShowHit(int amount, bool isCrit, bool isSubWeaponAttack);

    Ref<CharacterHUD::CharacterHUDBase> _hud;

private:
    void SetSightRange(float radius);

    Ref<BattleSkill::BattleSkillBase> _activeSkill;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
