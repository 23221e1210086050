/*
 * Opens a stage gate and shows a notice to a player who comes too early. Start waits for the game
 * to load, then Init settles the present state and listens for newly unlocked stages. An unlock
 * during play goes through TryUnlock and Open to a routine that waits, sends the camera and then
 * sets the animators going. The notice runs apart from this, on its own timer.
 */
#include "battle/stage_gates/stage_blocker.h"

#include "battle/battle_manager.h"
#include "characters/player/player.h"
#include "common/camera/camera_helper.h"
#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"
#include "world/game_starter.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::Battle::StageBlock {

namespace {

constexpr float NOTICE_SECONDS = 3;
// Leaves the level-up its moment.
constexpr float VISIT_DELAY = 1.5F;
constexpr float VISIT_SECONDS = 3;

} // namespace

DEFINE_COMPONENT(StageBlocker, _targetStage, _unlockAnimList, _noticeText)

void StageBlocker::Start() {
    StartRoutine(Co_Init());
}

Routine StageBlocker::Co_Init() {
    co_await GameStarter::Co_WaitUntilLoaded();
    Init(WorldManager::UnlockedStage());
}

void StageBlocker::Init(int unlockedStage) {
    // Done before listening, so a stage that is unlocked already opens its gate without a camera
    // visit.
    CheckAndSetOpenned_Immediately(unlockedStage);
    WorldManager::OnChangeUnlockedStage.Add(this, &StageBlocker::TryUnlock);
    _noticeTimer.SetAlarmTime(NOTICE_SECONDS);
    _noticeTimer.AddAlarmListener(this, &StageBlocker::HideNotice);
    HideNotice();
}

void StageBlocker::CheckAndSetOpenned_Immediately(int unlockedStage) {
    // For target stage 3, an unlocked stage of 2 leaves the gate shut, while 3 or 5 opens it.
    if (_isOpened || unlockedStage < _targetStage)
        return;
    // A different flag from the "Opening" that Co_Open sets after a visit.
    SetAnimatorFlag("Opened");
    _isOpened = true;
}

void StageBlocker::TryUnlock(int unlockedStage) {
    if (!_isOpened && unlockedStage >= _targetStage)
        Open();
}

void StageBlocker::Open() {
    StartRoutine(Co_Open());
    // Set at once, though the gate lifts only later. Another unlock during the delay therefore
    // does not start a second visit.
    _isOpened = true;
}

// The camera also calls back when the visit is cut short, so the gate always lifts.
Routine StageBlocker::Co_Open() {
    co_await WaitForSeconds(VISIT_DELAY);
    // The gate may be gone by the time the camera calls back, so the callback holds a Ref and
    // checks it.
    CameraHelper::FocusCamera(&GetTransform(), VISIT_SECONDS, [gate = Ref(this)] {
        if (gate)
            gate->SetAnimatorFlag("Opening");
    });
}

void StageBlocker::SetAnimatorFlag(std::string_view parameter) {
    for (Animator* animator : _unlockAnimList)
        if (animator)
            animator->SetBool(parameter, true);
}

void StageBlocker::OnTriggerEnter(Collider& other) {
    const Player* player = BattleManager::Player();
    // Reacts to the player's own character only, and asks the world's unlocked stage rather than
    // _isOpened.
    if (!player || other.GetComponent<CharacterBase>() != player || WorldManager::UnlockedStage() >= _targetStage)
        return;
    // While a notice is still running, another touch only restarts its three seconds; the text
    // stays where it first appeared.
    if (_noticeTimer.TimeOver())
        ShowNotice(player->GetTransform().Position());
    else
        _noticeTimer.ReStartTimer();
}

void StageBlocker::ShowNotice(Vec3 pos) {
    if (_noticeText) {
        _noticeText->SetActive(true);
        _noticeText->GetTransform().SetPosition(pos + NOTICE_TEXT_OFFSET);
    }
    _noticeTimer.ReStartTimer();
}

void StageBlocker::HideNotice() {
    if (_noticeText)
        _noticeText->SetActive(false);
}

void StageBlocker::Update() {
    _noticeTimer.ElapsedTime(TimeManager::deltaTime());
}

void StageBlocker::Validate() const {
    if (_unlockAnimList.empty())
        ReportProblem("has no animator to open it");
}

} // namespace Tavrel::ArcadeWorld::Battle::StageBlock
