/*
 * Starts a monster's capture and keeps the number of balls in the saved record. BeginCaptured
 * makes a ball in the world, hands it callbacks into the monster, then puts a gauge over it.
 * Throwing and refilling share one order: store the new count, raise OnChangedBallCount, reserve a
 * save. The event's values are read back from the record, so the store has to come first.
 */
#include "battle/capture/capture_monster_manager.h"

#include "battle/battle_manager.h"
#include "battle/capture/capture_monster_field_view.h"
#include "battle/capture/capture_monster_ui_view.h"
#include "characters/enemies/enemy.h"
#include "characters/player/player.h"
#include "common/account/ability_effect.h"
#include "common/account/ability_manager.h"
#include "common/load_complete.h"
#include "engine/core/log.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/hud/main_ui.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::CaptureMonster {
namespace {

std::function<void()> Telling(Ref<Enemy> enemy, void (Enemy::*outcome)()) {
    return [enemy, outcome] {
        // Tested when the ball reports, not when the callback is made, so an enemy whose Ref is
        // empty by then is skipped.
        if (enemy)
            (*enemy.*outcome)();
    };
}

void ShowGauge(CaptureMonsterFieldView& ball) {
    const auto* origin = LoadComplete<CaptureMonsterUIView>(CaptureMonsterManager::C_UIVIEW_PATH);
    const auto* mainUI = WorldManager::MainUI();
    // Without the template or the main UI the capture goes on with no gauge.
    if (!origin || !mainUI)
        return;
    CaptureMonsterUIView& gauge = Instantiate(*origin, mainUI->TF_CaptureMonsterUI());
    gauge.GetTransform().SetPosition(VEC_ZERO);
    gauge.StartCapture(ball);
}

} // namespace

int CaptureMonsterManager::MaxBallCount() {
    return AbilityEffect(E_AbilityType::MonsterBallCount);
}

void CaptureMonsterManager::BeginCaptured(Enemy* targetEnemy, Vec3 beginWorldPostion) {
    // These checks and the template's come before Instantiate, so a refused capture leaves no ball
    // in the world.
    if (!targetEnemy || !targetEnemy->Data() || !targetEnemy->IsCaptureAble())
        return;
    const auto* origin = LoadComplete<CaptureMonsterFieldView>(C_FIELDVIEW_PATH);
    if (!origin)
        return;

    CaptureMonsterFieldView& ball = Instantiate(*origin, WorldManager::TF_Layer_Effect());
    ball.GetTransform().SetPosition(beginWorldPostion);
    const int power = AbilityEffect(E_AbilityType::MonsterBallPower);
    const Player* hero = BattleManager::Player();
    ball.StartCapture(targetEnemy->Data()->CaptureHuddlePower, power, power, hero ? hero->TF_Center() : nullptr,
                      Telling(targetEnemy, &Enemy::CaptureSuccessed), Telling(targetEnemy, &Enemy::CaptureReleased));
    targetEnemy->BeginCaptured(&ball);
    // Comes after ball.StartCapture, because the gauge takes the ball's CurRate as its first
    // target.
    ShowGauge(ball);
}

void CaptureMonsterManager::OnThrowMonsterBall() {
    if (CurrBallCount() <= 0)
        return;
    Store(&SaveData_MonsterBall::BallCount, CurrBallCount() - 1);
    OnBoardingManager::ChangeStepIf(E_TutoProgress::CaptureSheep, E_TutoProgress::CaptureSheep_Button);
    AnnounceBallCount();
    ReserveSave();
}

void CaptureMonsterManager::RefillMonsterBall() {
    Store(&SaveData_MonsterBall::BallCount, MaxBallCount());
    AnnounceBallCount();
    ReserveSave();
}

void CaptureMonsterManager::UpdateMaxBallCount(E_AbilityType type, int /*level*/) {
    // For this ability listeners hear twice: first the count as it stands, then the refilled one.
    // With 2 balls and a maximum of 6 that is (2, 6), then (6, 6).
    if (type == E_AbilityType::MonsterBallCount)
        AnnounceBallCount();
    RefillMonsterBall();
}

bool CaptureMonsterManager::OnInit() {
    // On failure nothing has been subscribed yet, so there is nothing to undo.
    if (!BindRecord()) {
        Log::Error("[CaptureMonsterManager - Init] SaveData를 로드하는데 실패하였음!");
        return false;
    }
    AbilityManager::OnChangeAbilityLevel.Add(&UpdateMaxBallCount);
    AnnounceBallCount();
    return true;
}

void CaptureMonsterManager::OnRelease() {
    RecordManager::OnRelease();
    AbilityManager::OnChangeAbilityLevel.Remove(&UpdateMaxBallCount);
}

} // namespace Tavrel::ArcadeWorld::CaptureMonster
