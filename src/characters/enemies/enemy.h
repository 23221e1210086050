#pragma once

#include "battle/capture/monster_ball.h"
#include "characters/skill_unit.h"
#include "common/pools/pool_object_with_name.h"
#include "foundation/pool/pool_object.h"
#include "statics/records/enemy_data.h"

namespace Tavrel::ArcadeWorld::CharacterHUD {
class EnemyHUDCanvas;
}

namespace Tavrel::ArcadeWorld::ForCharacter {

class SilverRingSet;

// A wild monster, described by the EnemyData row that its object is named after. It fights when it is hit or, if it is
// hostile, on sight, and runs home when it is drawn too far away. At no hit points it is knocked out: for a while it
// can be caught, then it vanishes. A copy from the pool wanders and sleeps when far off the screen; one placed in the
// scene does neither. Its battle and its knock-out have source files of their own.
class Enemy : public SkillUnit, public Halvora::Util::IPoolObject, public Tavrel::ObjectPool::IPoolObjectWithName {
    DECLARE_COMPONENT(Enemy, SkillUnit)

public:
    static constexpr float WANDER_AMOUNT = 2;
    static constexpr float WANDER_AMOUNT_SQR = WANDER_AMOUNT * WANDER_AMOUNT;
    static constexpr float UNIT_DISABLE_DISTANCE = 23;
    static constexpr float UNIT_DISABLE_DISTANCE_SQR = UNIT_DISABLE_DISTANCE * UNIT_DISABLE_DISTANCE;
    static constexpr float NON_ELITE_REFILL_HP_WAIT_TIME = 4;

    static float ANGRY_DURATION_TIME();
    static float WANDER_CYCLE_TIME();
    static float RETREAT_DISTANCE();

    Event<Enemy&> OnEnemyDeadEvent;
    // The circle that it belongs to, and the group that keeps it until it is knocked out.
    Vec3 ParentSpawnGroupPos = VEC_ZERO;
    float WanderRadius = 2;
    Ref<EnemySpawnGroup> HostEnemySpawnGroup;

    void Update() override;
    void Validate() const override;
    std::string_view GetObjectPoolKey() const override { return Row().key; }

    // Null when the table has no row of its name; the columns below then read as those of a harmless monster.
    const Halvora::Statics::EnemyData* Data() const { return _data; }
    E_StackableItemType DropItemType() const { return Row().DropItemType_Enum; }
    int DropItemAmount() const { return Row().DropItemAmount; }
    int DropItemPieceCount() const { return Row().DropItemPieceCount; }
    E_StackableItemType DropItemType2() const { return Row().DropItemType2_Enum; }
    int DropItemAmount2() const { return Row().DropItemAmount2; }
    int DropItemPieceCount2() const { return Row().DropItemPieceCount2; }
    int DropAccountExpAmount() const { return Row().DropAccountExpAmount; }
    bool HostileWhenSight() const { return Row().HostileWhenSight; }
    float SightRange() const { return Row().SightRange; }
    bool IsElite() const { return Row().IsElite; }

    // Null, with a warning, while it has none.
    CharacterHUD::EnemyHUDCanvas* HUD() const;
    void SetHUD(CharacterHUD::EnemyHUDCanvas* hud);
    void ShowLvText(int level);
    void HideLvText();
    void ShowSilverRing(int count);

    // Sleeping and wandering.

    bool IsUnitDisables() const { return _isUnitDisabled; }
    void SetIsUnitDisables(bool disabled);
    bool CheckUnitDisabled();
    void Wandering();
    Vec3 FindNextWanderingPosInBirthRadius() const;

    // Battle.

    void StartAngryAt(CharacterBase* targetUnit);
    void CheckEnemyInSight();
    void RefreshBattleTarget() override;
    bool IsEnemyInBattleDistance() const;
    void KnockBack(Vec3 dir, float pushAmount, float jumpAmount, bool isForce) override;

    float SqrDistanceFromParentSpawnGroupPoint() const { return SqrLength(Position() - ParentSpawnGroupPos); }
    bool IsOutRetreatRange() const;
    void Retreat_Elite();
    void Retreat_NonElite();
    void StartRetreatHeal();
    void StopRetreatHeal() { _co_RetreatHeal.Stop(); }

    // Knock-out and capture.

    bool IsStunAfterDead() const { return _isStunAfterDead; }
    void SetIsStunAfterDead(bool stun);
    // Knocked out, in no ball, and with an attempt left.
    bool IsCaptureAble() const { return CurrentState() == E_UnitState::Die && _capture_RemainTime > 0; }
    Transform* TF_CapturedMonsterBall() const;
    void BeginCaptured(IMonsterBall* monsterBall);
    void CaptureSuccessed();
    void CaptureReleased();

protected:
    void OnInit() override;
    void OnAlive() override;
    void OnBeforeDead() override;
    void OnDead() override;
    void OnDeadDisappear() override;
    void _OnChangeState(E_UnitState key, Object* param) override;
    void _OnTerminateState() override;
    void _OnDamaged(int amount, CharacterBase* attackerUnit, bool isCrit, bool isSubWeaponAttack) override;
    void OnHealed(int amount) override;
    void OnStartBurning() override { ShowBurningIcon(true); }
    void OnEndBurning() override { ShowBurningIcon(false); }
    void _OnEnterBattle() override;
    void _OnExitBattle() override;
    void OnAdd_EnemyInAtkRangeCount(CharacterBase* opposite) override;
    void OnRemove_EnemyInAtkRangeCount(CharacterBase* opposite) override;

private:
    const Halvora::Statics::EnemyData& Row() const;
    void RegistStates();
    void StartWanderCycle();
    bool BorrowEnemyHud();
    void ShowBurningIcon(bool burning);
    void RunHome();
    Routine Co_RetreatHeal();
    void SpitOutStackableItem() const;
    void CountKill() const;
    bool RequireBeingCaptured(std::string_view outcome) const;

    Ref<SilverRingSet> _silverRingSet;

    const Halvora::Statics::EnemyData* _data = nullptr;
    std::vector<std::pair<E_StackableItemType, int>> _dropItemList;
    bool _isFieldEnemy = false;
    [[maybe_unused]] bool _isCaptureAble = false; // IsCaptureAble goes by the state
    bool _isUnitDisabled = false;
    bool _isStunAfterDead = true;
    E_UnitState _enteredState = E_UnitState::None;
    E_UnitState _leftState = E_UnitState::None;
    GameTimer _angryTimer;
    GameTimer _wanderingTimer;
    GameTimer _retreatWaitTimer_NonElite;
    int _capture_RemainTime = 0; // attempts left in this life
    Ref<IMonsterBall> _capturedMonsterBall;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
