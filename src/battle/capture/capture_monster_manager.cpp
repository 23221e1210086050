#include "battle/capture/capture_monster_manager.h"

#include "battle/battle_manager.h"
#include "battle/capture/capture_monster_field_view.h"
#include "battle/capture/capture_monster_ui_view.h"
#include "characters/enemies/enemy.h"
#include "characters/player/player.h"
#include "common/account/ability_manager.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/hud/main_ui.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "statics/statics_helper.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::CaptureMonster {
namespace {

int EffectOf(E_AbilityType type) {
    const auto* row =
        Halvora::Statics::StaticsHelper::GetAbilityLevelUpCostData(type, AbilityManager::GetAbilityLevel(type));
    return row ? row->EffectAmount : 0;
}

std::function<void()> Telling(Ref<Enemy> enemy, void (Enemy::*outcome)()) {
    return [enemy, outcome] {
        if (enemy)
            (*enemy.*outcome)();
    };
}

void ShowGauge(CaptureMonsterFieldView& ball) {
    const auto* origin = Templates::Load<CaptureMonsterUIView>(CaptureMonsterManager::C_UIVIEW_PATH);
    const auto* mainUI = WorldManager::MainUI();
    if (!origin || !mainUI)
        return;
    CaptureMonsterUIView& gauge = Instantiate(*origin, mainUI->TF_CaptureMonsterUI());
    gauge.GetTransform().SetPosition(VEC_ZERO);
    gauge.StartCapture(ball);
}

} // namespace

int CaptureMonsterManager::MaxBallCount() {
    return EffectOf(E_AbilityType::MonsterBallCount);
}

void CaptureMonsterManager::BeginCaptured(Enemy* targetEnemy, Vec3 beginWorldPostion) {
    if (!targetEnemy || !targetEnemy->Data() || !targetEnemy->IsCaptureAble())
        return;
    const auto* origin = Templates::Load<CaptureMonsterFieldView>(C_FIELDVIEW_PATH);
    if (!origin)
        return;

    CaptureMonsterFieldView& ball = Instantiate(*origin, WorldManager::TF_Layer_Effect());
    ball.GetTransform().SetPosition(beginWorldPostion);
    const int power = EffectOf(E_AbilityType::MonsterBallPower);
    const Player* hero = BattleManager::Player();
    ball.StartCapture(targetEnemy->Data()->CaptureHuddlePower, power, power, hero ? hero->TF_Center() : nullptr,
                      Telling(targetEnemy, &Enemy::CaptureSuccessed), Telling(targetEnemy, &Enemy::CaptureReleased));
    targetEnemy->BeginCaptured(&ball);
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
    if (type == E_AbilityType::MonsterBallCount)
        AnnounceBallCount();
    RefillMonsterBall();
}

bool CaptureMonsterManager::OnInit() {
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
