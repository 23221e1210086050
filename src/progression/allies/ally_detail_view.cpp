/*
 * Fills the detail card of one ally. Show keeps the ally's data and looks up its status, where
 * null means that the ally is not owned. RefreshUI picks the owned or the unknown drawing by that
 * status, and choosing a slot or unequipping does nothing without it.
 */
#include "progression/allies/ally_detail_view.h"

#include "engine/scene/define_component.h"
#include "engine/ui/text.h"
#include "progression/allies/ally_manager.h"
#include "progression/hud/main_ui.h"
#include "ui_kit/progress/progress_view.h"
#include "world/world_manager.h"

namespace Tavrel::ForAlly {

DEFINE_COMPONENT(AllyDetailView_Base, GO_WhereInfos, GO_BottomButtons, GO_UpInfos, TMP_WhereLive, TMP_WhereLiveTitle)
DEFINE_COMPONENT(AllyDetailView, _unknownFrame)

void AllyDetailView::Validate() const {
    Super::Validate();
    ReportMissingParts({"GO_WhereInfos", "GO_BottomButtons", "TMP_WhereLive", "_unknownFrame"});
}

void AllyDetailView::Show(const AllyData* data, Callback onClose) {
    // Null data leaves the view with the ally it had.
    if (!data)
        return;
    _curAllyData = data;
    _curAllyStatus = AllyManager::GetAllyStatus_ByAllyId(data->id);
    // Comes last, so that anything drawn from here on uses the new ally and status.
    Present(std::move(onClose));
}

void AllyDetailView::RefreshUI() {
    if (!_curAllyData)
        return;
    const Card card = AllyKind::Describe(*_curAllyData, _curAllyStatus.get());
    // When the portrait cannot be drawn, the remaining parts are left untouched.
    if (!DrawPortrait(card))
        return;

    const bool isOwned = _curAllyStatus != nullptr;
    _unknownFrame->SetVisible(!isOwned);
    _ItemIcon->SetIsSilhouette(!isOwned);
    // The place information and the bottom buttons exclude each other.
    GO_WhereInfos->SetActive(!isOwned);
    GO_BottomButtons->SetActive(isOwned);
    if (isOwned)
        DrawOwned(card);
    else
        DrawUnknown();
}

void AllyDetailView::DrawUnknown() {
    TMP_Name->SetText("???");
    _progressView->SetProgress(0);
    _progressView->SetText("LEVEL. ?");
    TMP_Num->SetText("");
    TMP_DamageValue->SetText("???");
    TMP_DamageAdd->SetText("");
    // The one text here that comes from the data; RefreshUI has already checked that there is
    // some.
    TMP_WhereLive->SetText(_curAllyData->WhereLive);
}

void AllyDetailView::ChooseSlot() {
    if (auto* hud = WorldManager::MainUI(); hud && _curAllyStatus)
        hud->EnterAllyChooseEquipSlotMode(_curAllyStatus->ID_Ally);
}

void AllyDetailView::Unequip() {
    if (_curAllyStatus)
        AllyManager::UnequipAllyByAllyId(_curAllyStatus->ID_Ally);
}

bool AllyDetailView::TryUpgrade() {
    return AllyManager::TryUpgradeAlly(_curAllyStatus);
}

} // namespace Tavrel::ForAlly
