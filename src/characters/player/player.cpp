/*
 * Runs the hero's life from setup to release. OnInit readies the states, the equipment and the
 * listeners first, then places the hero, gives it a HUD and brings it to life, so that the
 * callbacks find everything in place. After that, Update drives attacks, targeting and the wait
 * for rebirth, while events from the weapon, ability and account managers refresh stats and
 * effects. Death starts _rebirthTimer, whose alarm leads to Rebirth. OnRelease undoes what OnInit
 * subscribed and borrowed.
 */
#include "characters/player/player.h"

#include "battle/battle_manager.h"
#include "battle/capture/skill_aiming_joypad.h"
#include "battle/sub_weapons/sword_spinner.h"
#include "characters/allies/field_ally_manager.h"
#include "characters/atk_range_viewer.h"
#include "characters/hud/character_hud_base.h"
#include "characters/hud/character_hud_manager.h"
#include "characters/player/player_bag_scale_controller.h"
#include "characters/player/player_states.h"
#include "characters/player/player_weapon_tech_manager.h"
#include "characters/purifying/purify_light.h"
#include "characters/states/character_state_machine.h"
#include "common/account/ability_manager.h"
#include "common/account/user_data_manager.h"
#include "common/camera/camera_helper.h"
#include "common/sound/sound_manager.h"
#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/define_component.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "world/items/stack_place.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

namespace {

constexpr float LEVEL_TEXT_SECONDS = 4;

// Falls back to the world's origin when the world has no start point.
Vec3 NewGamePosition() {
    return WorldManager::TF_Start() ? WorldManager::TF_Start()->Position() : VEC_ZERO;
}

// A hero stored where there is no ground could never move again.
Vec3 StoredPosition() {
    constexpr float SEARCH_RADIUS = 8;
    // The search takes ground within 8 units of the stored point; beyond that the hero goes to the
    // new game position instead.
    return Navigation::SamplePosition(WorldManager::LoadedPlayerPosition(), SEARCH_RADIUS).value_or(NewGamePosition());
}

} // namespace

DEFINE_COMPONENT(Player, _mainWeapon, _mainWeapon_AltHand, _atkRangeViewer, _lampLight, _stackPlace, _swordSpinner,
                 _weaponTechManager, _bagScaleController, _levelUpFX, _isStacking)

void Player::OnInit() {
    RegistStates();
    InitCompanions();
    Subscribe();
    // The listeners added above hear only of later changes, so the weapon that is already equipped
    // is applied by hand. A null result stands for bare hands.
    ApplyMainWeapon(WeaponManager::GetEquipingMainWeaponData());
    if (FieldAllyManager* allies = FieldAllyManager::Instance())
        allies->Init(this);

    ForceMove(StoredPosition());
    // The HUD is fetched before the hero is made alive because OnAlive resets it and puts the HP
    // bar on it.
    _hud = CharacterHUDManager::Instance()->Alloc_CharacterHUD(E_CharacterHUDType::Player);
    if (_hud)
        _hud->SetOwner(this);
    ResetAndAlive();

    if (OnBoardingManager::IsFirstEnter())
        BeginNewGame();
    // Comes after BeginNewGame, which may move the hero a second time, so the camera jumps to the
    // final place.
    CameraHelper::TrackTargetImmediately();
}

// Must run before any change to one of these states; BeginNewGame, for one, enters StandUp during
// the same OnInit.
void Player::RegistStates() {
    CharacterStateMachine& machine = StateMachine();
    machine.RemapStateSet<State_Attack_Player>();
    machine.RemapStateSet<State_Die_Player>();
    machine.AddStateSet<State_Carry_Player>();
    machine.AddStateSet<State_StandUp_Player>();
    machine.AddStateSet<State_ThrowCatchBall_Ready_Player>();
    machine.AddStateSet<State_ThrowCatchBall_Player>();
    machine.AddStateSet<State_HandCrafting>();
    machine.AddStateSet<State_Negotiating>();
    machine.AddStateSet<State_AxeChopping>();
    machine.AddStateSet<State_PickPicking>();
}

// Each companion is optional, and a missing one is skipped. The level-up effect stays switched off
// until ChangeLevel turns it on.
void Player::InitCompanions() {
    if (_levelUpFX)
        _levelUpFX->SetObjectActive(false);
    if (_lampLight)
        _lampLight->Init();
    if (_stackPlace)
        _stackPlace->Init();
    if (_swordSpinner)
        _swordSpinner->Init(*this);
}

// Each listener added here needs its counterpart in OnRelease. The weapon, ability and account
// events are static and can outlive the hero, so one left behind would call into a destroyed
// object.
void Player::Subscribe() {
    SkillAimingJoypad::AddListener(this);
    OnEnterBattle.Add(this, &Player::ShowAtkRange);
    OnExitBattle.Add(this, &Player::HideAtkRange);
    WeaponManager::OnEquipMainWeapon.Add(this, &Player::EquipWeaponTask);
    WeaponManager::OnUnequipMainWeapon.Add(this, &Player::UnEquipMainWeaponTask);
    AbilityManager::OnChangeAbilityLevel.Add(this, &Player::ChangeAbilityLevelTask);
    UserDataManager::OnChangeLevel.Add(this, &Player::ChangeLevel);
    _rebirthTimer.AddAlarmListener(this, &Player::Rebirth);
}

void Player::BeginNewGame() {
    ForceMove(NewGamePosition());
    ChangeState(E_UnitState::StandUp);
    if (_hud)
        _hud->ShowLvText(1, LEVEL_TEXT_SECONDS);
    // Clearing the flag keeps the next OnInit from starting the new game again, which would move
    // the hero off its stored position.
    OnBoardingManager::SetIsFirstEnter(false);
    OnBoardingManager::SetOnBoardingStep(E_TutoProgress::GameStarted);
    QuestManager::ReceiveQuest(QuestManager::FIRST_QUEST);
}

void Player::OnRelease() {
    SkillAimingJoypad::RemoveListener(this);
    OnEnterBattle.Remove(this, &Player::ShowAtkRange);
    OnExitBattle.Remove(this, &Player::HideAtkRange);
    WeaponManager::OnEquipMainWeapon.RemoveAll(this);
    WeaponManager::OnUnequipMainWeapon.RemoveAll(this);
    AbilityManager::OnChangeAbilityLevel.RemoveAll(this);
    UserDataManager::OnChangeLevel.RemoveAll(this);
    _rebirthTimer.RemoveAllAlarmListener();

    if (_lampLight)
        _lampLight->Release();
    // The field is emptied before the HUD goes back to its pool, so a late call here meets a null
    // check and not a HUD that may already serve another character.
    if (CharacterHUDBase* hud = std::exchange(_hud, nullptr))
        hud->OwnPool()->Return(hud);
}

void Player::Update() {
    CharacterBase::Update();
    if (CheckBasicAttackAble())
        DoBasicAttack();
    // Outside an attack the nearest enemy is looked up anew at each update. During one this is
    // skipped, so a swing under way isn't turned toward another enemy from here.
    if (InBattle() && !IsAttackState())
        UpdateLookingTarget();
    // The timer only advances while the hero is dead. With a delta of 0.02 seconds, the two
    // seconds of REBIRTH_TIME take about 100 updates.
    if (!IsAlive())
        _rebirthTimer.ElapsedTime(TimeManager::deltaTime());
}

void Player::Validate() const {
    CharacterBase::Validate();
    if (!_weaponTechManager || !_bagScaleController || (_isStacking && !_stackPlace))
        ReportProblem("needs its weapon models, its bag and, in stacking mode, a back stack");
}

void Player::OnAlive() {
    if (_hud)
        _hud->ResetProperties();
    ShowHpBar();
    // Stops a rebirth that is still pending, so a hero revived in another way isn't moved to the
    // rebirth position later.
    _rebirthTimer.Stop();
    GatherAllies();
}

// The cargo is spilt where the hero fell, since Rebirth moves it only when the timer rings. Until
// then StartAbsorbingStackableItem turns a dead hero away, so it can't take its own pieces back at
// once.
void Player::OnDead() {
    if (_hud)
        _hud->HideAll();
    _rebirthTimer.StartTimer(REBIRTH_TIME);
    SpitOutAndClear_AllCargoItem();
}

void Player::Rebirth() {
    ResetAndAlive();
    ForceMove(WorldManager::RebirthPosition());
    // Gathers the allies after the move, so that they are reset around the rebirth position and
    // not around the place of death.
    GatherAllies();
}

void Player::GatherAllies() {
    if (FieldAllyManager* allies = FieldAllyManager::Instance())
        allies->ResetAlliesPosImmediately();
}

// Speed is derived from the fresh stats, so they are loaded first. Current HP isn't adjusted here;
// a caller that changes the maximum does that itself, as ChangeAbilityLevelTask does.
void Player::RecalculateOringStat() {
    _originStat = BattleManager::GetPlayerStat();
    UpdateAgentSpeedFromOriginStat_MoveSpeed();
    OnChangedHp.Raise(Hp(), MaxHp());
}

void Player::ChangeAbilityLevelTask(E_AbilityType type, int /*level*/) {
    // Read before the recalculation, which replaces the stats that the maximum comes from.
    const int oldMaxHp = MaxHp();
    RecalculateOringStat();
    if (type != E_AbilityType::Hp)
        return;
    // The hero gains as much HP as the maximum grew, so the damage taken stays the same: at 60 of
    // 100, a new maximum of 120 gives 60 + 120 - 100 = 80. The recalculation announced the old 60,
    // hence the second announcement.
    SetHp(Hp() + MaxHp() - oldMaxHp);
    OnChangedHp.Raise(Hp(), MaxHp());
}

void Player::ChangeLevel(int levelValue) {
    if (!_levelUpFX)
        return;
    // InitCompanions switched the effect's object off, so it has to be active before it can play.
    _levelUpFX->SetObjectActive(true);
    _levelUpFX->Play();
    if (_hud)
        _hud->ShowLvText(levelValue, LEVEL_TEXT_SECONDS);
    SoundManager::PlaySfx("LevelUp");
}

void Player::OnChangedTimeScale(float timeScale) {
    CharacterBase::OnChangedTimeScale(timeScale);
    if (Engine::Animator* animator = Animator())
        animator->SetFloat("GameSpeed", timeScale);
}

void Player::OnHealed(int /*amount*/) {
    ShowHpBar();
}

void Player::ShowHpBar() {
    // The infinite time keeps the bar up for as long as the hero lives; OnDead takes it down with
    // HideAll.
    if (_hud)
        _hud->ShowHpBar(HpRate(), std::numeric_limits<float>::infinity());
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
