/*
 * Draws the tile of one chest slot and drives its countdown. SetData keeps the slot's shared
 * status, and UpdateState derives from it which frames show and whether the timer runs; Update
 * then feeds frame time to the timer and rewrites the label. The alarm, a return from pause and
 * re-enabling go through CheckRevealCompleted, which asks ChestManager first and then redraws.
 * Init has to succeed before that, since SetData and UpdateState do nothing until _isInit is set.
 */
#include "progression/chests/chest_reveal_form.h"

#include "common/saturating.h"
#include "common/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/chests/chest_manager.h"
#include "statics/records/chest_data.h"

namespace Tavrel::Chest {
namespace {

// The alarm rings a little late, so that the wall clock has surely got there.
constexpr float ALARM_EXTRA_SECONDS = 1;
constexpr int SECONDS_PER_MINUTE = 60;

} // namespace

DEFINE_COMPONENT(ChestRevealForm_Base, BTN_Frame_Completed, GO_Visible, GO_Frame_Revealing, GO_RemainTime,
                 IMG_Icon_Chest, TMP_Complete, TMP_RemainTime)
DEFINE_COMPONENT(ChestRevealForm, _slotIndex)

void ChestRevealForm::Validate() const {
    ReportMissingParts({"BTN_Frame_Completed", "GO_Visible", "GO_Frame_Revealing", "IMG_Icon_Chest", "TMP_RemainTime"});
}

void ChestRevealForm::Init() {
    if (_isInit || !IsWhole())
        return;
    // Leaving here keeps _isInit false, so a tile without a slot ignores SetData and UpdateState.
    if (_slotIndex == -1)
        return Log::Error("[ChestRevealForm] 슬롯 값이 지정되지 않았습니다. (_slotIndex={0}, gameObject = {1})",
                          _slotIndex, GetGameObject().Name());
    _revealTimer.AddAlarmListener(this, &ChestRevealForm::CheckRevealCompleted);
    ChestManager::OnChangeMaxSlotCount.Add(this, &ChestRevealForm::UpdateVisible);
    // The event reports later changes, so the present count is applied once by hand.
    UpdateVisible(ChestManager::UnlockedSlotCount());
    _isInit = true;
}

void ChestRevealForm::UpdateVisible(int unlockedCount) {
    // Slots count from zero: with 2 unlocked, slots 0 and 1 show and slot 2 is hidden.
    if (_slotIndex != -1)
        GO_Visible->SetActive(_slotIndex < unlockedCount);
}

void ChestRevealForm::SetData(const std::shared_ptr<ChestStatus>& status) {
    if (!_isInit)
        return;
    _chestStatus = status;
    _chestData = status ? Halvora::Statics::ChestData::Get(status->ID_Chest) : nullptr;
    if (_chestData)
        ShowChestIcon(*IMG_Icon_Chest, _chestData->id);
    UpdateState();
}

void ChestRevealForm::UpdateState() {
    if (!_isInit)
        return;
    const bool isComplete = _chestStatus && _chestStatus->State == E_ChestOpenState::RevealComplete;
    BTN_Frame_Completed->SetObjectActive(isComplete);
    GO_Frame_Revealing->SetActive(IsWaiting());
    IMG_Icon_Chest->SetObjectActive(_chestStatus != nullptr);
    if (!IsWaiting())
        return _revealTimer.Stop();

    const double left = WallClock::SecondsBetween(WallClock::NowTicks(), _chestStatus->RevealFinishTimeTick);
    // Measured anew from the wall clock, so time spent paused counts too. 90 seconds left arms 91;
    // a finish time 5 seconds past gives -4, which is raised to 0.
    _revealTimer.StartTimer(std::max(static_cast<float>(left) + ALARM_EXTRA_SECONDS, 0.0F));
    UpdateRemainTimeText();
}

void ChestRevealForm::OnEnable() {
    if (IsWaiting())
        CheckRevealCompleted();
}

void ChestRevealForm::Update() {
    if (!IsWaiting())
        return;
    _revealTimer.ElapsedTime(Time::DeltaTime());
    UpdateRemainTimeText();
}

void ChestRevealForm::OnApplicationPause(bool paused) {
    if (!paused && IsWaiting())
        CheckRevealCompleted();
}

void ChestRevealForm::OnButtonEvent(Button* button) {
    // The claim runs only for this button, and the tile is emptied only if the claim succeeds.
    if (button != BTN_Frame_Completed || !ChestManager::TryGetReward_RevealedChest_AtSlot(_slotIndex))
        return;
    SoundManager::PlaySfx("Hatch");
    SetData(nullptr);
}

bool ChestRevealForm::IsWaiting() const {
    return _chestStatus && _chestStatus->State != E_ChestOpenState::RevealComplete;
}

void ChestRevealForm::CheckRevealCompleted() {
    // The result is not needed: UpdateState reads the status again and, if the chest is still
    // waiting, restarts the timer with what is left.
    ChestManager::TryRevealCompleteChest_AtSlot(_slotIndex);
    UpdateState();
}

void ChestRevealForm::UpdateRemainTimeText() {
    const int total = Saturate(static_cast<std::int64_t>(_revealTimer.RemainTime()));
    // Stores the new value and compares the old one, so the text is rebuilt only when the whole
    // second changes.
    if (std::exchange(_shownSeconds, total) == total)
        return;
    const int minutes = total / SECONDS_PER_MINUTE;
    const int seconds = total % SECONDS_PER_MINUTE;
    // 125 seconds read "2m5s", and 59 read "59s".
    TMP_RemainTime->SetText(minutes > 0 ? fmt::format("{0}m{1}s", minutes, seconds) : fmt::format("{0}s", seconds));
}

} // namespace Tavrel::Chest
