/*
 * Draws an ally's card as known or unknown and opens the details popup on a touch. The look
 * follows the status that the card holds, except for a reward, which is forced to look known.
 */
#include "progression/allies/ally_form.h"

#include "engine/scene/define_component.h"
#include "progression/hud/main_ui.h"
#include "world/world_manager.h"

namespace Tavrel::ForAlly {
namespace {

void OpenDetails(const AllyData* data) {
    if (auto* hud = WorldManager::MainUI(); hud && data)
        hud->OpenPopup_AllyDetailView(data);
}

} // namespace

DEFINE_COMPONENT(AllyForm, _unknownFrame)
DEFINE_COMPONENT(AllyOwnForm, _form, OnTouch)
DEFINE_COMPONENT(AllyEquipForm, OnTouch)

void AllyForm::SetForm(const ItemFormFillInfo& fillInfo) {
    // Holding a row with a null status draws the card as unowned, silhouette included.
    // SetKnown(true) must therefore come second, or a reward would stay grey under its mark.
    Hold(AllyKind::LookUp(fillInfo.Id), nullptr);
    SetKnown(true);
}

void AllyForm::Draw(const Card& card) {
    CardForm::Draw(card);
    SetKnown(card.status != nullptr);
}

void AllyForm::SetKnown(bool isKnown) {
    if (_itemIcon)
        _itemIcon->SetIsSilhouette(!isKnown);
    if (auto* mark = Linked(_unknownFrame, "_unknownFrame"))
        mark->SetVisible(!isKnown);
}

void AllyOwnForm::OnTouch() {
    // A cell without an ally gives null here, and OpenDetails then does nothing.
    OpenDetails(Data());
}

void AllyEquipForm::OnTouch() {
    OpenDetails(Data());
}

} // namespace Tavrel::ForAlly
