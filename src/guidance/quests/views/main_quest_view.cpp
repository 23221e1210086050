/*
 * Shows how many of the five power stones the player owns and can light an effect for one of them.
 * Show reads the count afresh on each call and turns all the stone effects off, so an effect for a
 * newly won stone has to be lit after it. The public calls that draw do nothing unless IsWhole
 * holds.
 */
#include "guidance/quests/views/main_quest_view.h"

#include "battle/hud/power_stone_views.h"
#include "common/account/user_data_manager.h"
#include "common/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace Tavrel::Quest {

DEFINE_COMPONENT(MainQuestView_Base, BTN_BgBlack, BTN_Close, IMG_Guage, TMP_Title, TMP_Guage, TMP_Content_Desc)
DEFINE_COMPONENT(MainQuestView, _legendaryMonsterView, _stoneProgressView, _stoneAcquireFxList)

void MainQuestView::Validate() const {
    ReportMissingParts({"_legendaryMonsterView", "_stoneProgressView"});
    // Show and ShowStoneAcquireFX dereference the entries without a null check, so a gap is
    // reported here.
    if (_stoneAcquireFxList.size() != STONE_COUNT || std::ranges::count(_stoneAcquireFxList, nullptr) > 0)
        ReportProblem("needs an effect for each power stone");
}

void MainQuestView::Show() {
    if (!IsWhole())
        return;
    SetObjectActive(true);
    // With 2 stones owned the bar gets 0.4 and the text reads 2/5; without the cast the integer
    // division would give 0.
    const int owned = UserDataManager::PowerStoneCount();
    _stoneProgressView->SetProgress(static_cast<float>(owned) / STONE_COUNT);
    _stoneProgressView->SetText(fmt::format("{0}/{1}", owned, STONE_COUNT));
    for (GameObject* effect : _stoneAcquireFxList)
        effect->SetActive(false);
    SoundManager::PlaySfx("UI_Page");
}

void MainQuestView::ShowStoneAcquireFX(int stoneIndex) {
    if (!IsWhole())
        return;
    if (stoneIndex < 0 || stoneIndex >= std::ssize(_stoneAcquireFxList))
        return Log::Error(
            "[MainQuestView.ShowStoneAcquireFX] 게임에 없는 magicStone index 의 연출을 보여주려 합니다. stoneIndex={0}",
            stoneIndex);
    _stoneAcquireFxList[stoneIndex]->SetActive(true);
}

void MainQuestView::ShowWithMainQuestClearFX(int stoneIndex) {
    // The order matters: Show would switch the new effect off again if it came second.
    Show();
    ShowStoneAcquireFX(stoneIndex);
}

void MainQuestView::Hide() {
    SetObjectActive(false);
    SoundManager::PlaySfx("UI_Close");
}

void MainQuestView::OnButtonEvent(Button* button) {
    if (Closes(button, BTN_Close, BTN_BgBlack))
        Hide();
}

} // namespace Tavrel::Quest
