/*
 * Picks a fighting unit's skill, tests its reach and manages the HUD it borrows. A skill that is
 * off cooldown becomes the active one, is used against the battle target and gets the timing
 * events of the clip, until ForgetAttack drops it together with the target. The HUD may be null at
 * any time, so each use checks for it.
 */
#include "characters/skill_unit.h"

#include "battle/skills/unit_skill_container.h"
#include "characters/character_basic_compos.h"
#include "characters/character_skin.h"
#include "characters/hud/character_hud_manager.h"
#include "common/damage_numbers/dmg_font_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

DEFINE_COMPONENT(SkillUnit)

void SkillUnit::SetActiveBattleSkill() {
    const UnitSkillContainer* skills = _basicCompos ? _basicCompos->SkillContainer() : nullptr;
    BattleSkillBase* ready = nullptr;
    if (!_activeSkill && skills && skills->TryGetCoolTimeOverSkill(ready))
        _activeSkill = ready;
}

// False means a refusal, on which SkillAttackState ends itself.
bool SkillUnit::TryDoSkill() {
    return _activeSkill && _activeSkill->TryDoSkill(this, BattleTarget());
}

IBattleTarget* SkillUnit::LivingTarget() const {
    IBattleTarget* target = BattleTarget();
    return target && target->IsAlive() ? target : nullptr;
}

bool SkillUnit::IsInReach(const IBattleTarget& target) const {
    if (!_activeSkill)
        return false;
    // Measured from centre to centre: a battle range of 1, a radius of 0.5 and a skill range of 2
    // reach 3.5, so the squared distance may be up to 12.25. Comparing squares spares the root.
    const float reach = target.GetBattleRange() + ColRadius() + _activeSkill->SkillRange();
    return SqrLength(target.GetTransform().Position() - Position()) <= reach * reach;
}

Vec3 SkillUnit::DirectionTo(const IBattleTarget& target) const {
    return Normalized(target.GetTransform().Position() - Position());
}

void SkillUnit::DoTimingEvent(int param) {
    // An event that comes when the unit is dead or out of its attack state is dropped, so a late
    // one can't set off the skill.
    if (IsAlive() && _activeSkill && IsAttackState())
        _activeSkill->SendSkillTimingEvent(param);
}

void SkillUnit::OnChangedTimeScale(float timeScale) {
    CharacterBase::OnChangedTimeScale(timeScale);
    if (Engine::Animator* animator = Animator())
        animator->SetSpeed(timeScale);
}

void SkillUnit::Validate() const {
    CharacterBase::Validate();
    if (_basicCompos && !_basicCompos->SkillContainer())
        ReportProblem("needs a skill container");
}

void SkillUnit::SetSightRange(float radius) {
    if (_basicCompos)
        _basicCompos->SetAtkRange(radius);
}

void SkillUnit::ForgetAttack() {
    SetBattleTarget(nullptr);
    _activeSkill = nullptr;
}

void SkillUnit::BorrowHud(E_CharacterHUDType type) {
    ReturnHud();
    _hud = CharacterHUDManager::Instance()->Alloc_CharacterHUD(type);
    if (_hud)
        _hud->SetOwner(this);
}

void SkillUnit::ReturnHud() {
    // The member is emptied before the HUD is handed back, so a repeated call finds nothing and
    // can't return the same HUD twice.
    CharacterHUDBase* hud = std::exchange(_hud, nullptr);
    if (!hud)
        return;
    hud->HideAll();
    if (Halvora::Util::IPoolBase* pool = hud->OwnPool())
        pool->Return(hud);
}

void SkillUnit::ShowHpBar() {
    constexpr float SHOW_SECONDS = 2.5F;
    if (_hud)
        _hud->ShowHpBar(HpRate(), SHOW_SECONDS);
}

void SkillUnit::HideHpBar() {
    if (_hud)
        _hud->HideHpBar();
}

void SkillUnit::ShowHit(int amount, bool isCrit, bool isSubWeaponAttack) {
    ShowHpBar();
    DmgFontManager::Instance().CreateDmgFont(*this, std::to_string(amount), isCrit, isSubWeaponAttack);
    if (_skin)
        _skin->StartHitMaterialFx();
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
