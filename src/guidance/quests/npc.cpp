/*
 * Drives a quest giver through the states of its quest chain and shows the marker that fits. Init
 * waits for the game to load, fetches the chain from QuestManager and works out how far the player
 * has come. From then on QuestManager's news of added quests, and the events of the tracked
 * instance, move the state. The player's arrival receives the head quest or, if so configured,
 * shows the popup of the running one again.
 */
#include "guidance/quests/npc.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/quests/views/quest_view_manager.h"
#include "world/game_starter.h"
#include "world/places/interaction_place.h"

namespace Tavrel::Quest {

using enum NPC::E_QuestProgressState;

DEFINE_COMPONENT(NPC, _type, _interactionPlace, _mark_BeforeReceived, _mark_ReceivedButNotComplete, _mark_Completed,
                 _isRepeatlyShowQuestPopup)

void NPC::Validate() const {
    if (!_interactionPlace)
        ReportProblem("has no interaction place");
}

Routine NPC::Co_Start() {
    co_await GameStarter::Co_WaitUntilLoaded();
    Init();
}

void NPC::Init() {
    // OnEnable starts the routine at every enabling; the flag keeps a later run from adding the
    // listeners a second time.
    if (std::exchange(_isInit, true))
        return;
    if (_interactionPlace) {
        _interactionPlace->OnPlayerEnter.Add(this, &NPC::OnPlayerEnter);
        _interactionPlace->OnPlayerExit.Add(this, &NPC::OnPlayerExit);
    }
    auto chain = QuestManager::GetNpcQuestList(_type);
    // A giver without a chain counts as finished, which hides all its markers.
    if (!chain)
        return OnCompletedLastQuest();
    // A chain that is returned holds at least its head, so front and back are valid; with a single
    // quest they are the same id.
    _questIDList = std::move(*chain);
    _headQuestID = _questIDList.front();
    _tailQuestID = _questIDList.back();
    QuestManager::OnActiveQuestAdded.Add(this, &NPC::TrackIfInChain);
    FindPlaceInChain();
}

// The finished tail is tested first, then a head still to be given out, then a quest under way. If
// none fits, the state stays as it was until TrackIfInChain hears of a quest from the chain.
void NPC::FindPlaceInChain() {
    if (QuestManager::IsQuestCompleted(_tailQuestID))
        return OnCompletedLastQuest();
    if (QuestManager::IsQuestAddable(_headQuestID))
        return OnReadyQuest();
    if (const auto active = std::ranges::find_if(_questIDList, &QuestManager::IsQuestInActive);
        active != _questIDList.end())
        Track(QuestManager::GetActiveQuestInstance(*active));
    Log::Info("NPC {0}  Quest - {1} ~ {2}", EnumName(_type), _headQuestID, _tailQuestID);
}

void NPC::TrackIfInChain(const QuestInstance& added) {
    if (std::ranges::find(_questIDList, added.ID()) != _questIDList.end())
        Track(QuestManager::GetActiveQuestInstance(added.ID()));
}

void NPC::Track(std::shared_ptr<QuestInstance> instance) {
    _instance = std::move(instance);
    _instance->OnAchieve.Add(this, &NPC::OnAchievedQuest);
    _instance->OnComplete.Add(this, &NPC::OnQuestCompleted);
    // The quest may have reached its target before the listeners were added, so the state is read
    // from it rather than left to OnAchieve.
    SetState(_instance->IsAchieved() ? Achieved : Active);
}

void NPC::OnPlayerEnter(Transform* /*tf_Player*/) {
    // ReceiveQuest raises OnActiveQuestAdded before it returns, so TrackIfInChain has already set
    // _instance and left Ready when the popup is shown below.
    const bool hasQuestToShow = _state == Ready ? QuestManager::ReceiveQuest(_headQuestID) != nullptr
                                                : _isRepeatlyShowQuestPopup && (_state == Active || _state == Achieved);
    if (hasQuestToShow && _instance)
        QuestViewManager::ShowQuestPopup(_instance->ID());
}

void NPC::OnPlayerExit() {
    QuestViewManager::HideQuestPopup();
}

// A quest in the middle of the chain changes nothing here: its successor, once received, replaces
// _instance through TrackIfInChain.
void NPC::OnQuestCompleted() {
    if (!_instance)
        Log::Info("NPC {0}에서 완성할 인스턴스가 없습니다.", EnumName(_type));
    else if (_instance->ID() == _tailQuestID)
        OnCompletedLastQuest();
}

void NPC::SetState(E_QuestProgressState state) {
    _state = state;
    UpdateQuestMarkVisible();
}

// Unknown and Completed match no marker, so both hide all three. A marker that isn't assigned is
// skipped.
void NPC::UpdateQuestMarkVisible() {
    const auto showFor = [this](E_QuestProgressState state, GameObject* mark) {
        if (mark)
            mark->SetActive(_state == state);
    };
    showFor(Ready, _mark_BeforeReceived);
    showFor(Active, _mark_ReceivedButNotComplete);
    showFor(Achieved, _mark_Completed);
}

} // namespace Tavrel::Quest
