#pragma once

#include "foundation/behaviour_base.h"
#include "guidance/quests/npc_type.h"

#include <memory>

namespace Tavrel::ArcadeWorld::Interaction {
class InteractionPlace;
}

namespace Tavrel::Quest {

class QuestInstance;

// A quest giver. It hands out the head of its chain when the hero walks up, and follows the chain from then on; a
// marker over its head says whether a quest is waiting, running or ready to be handed in.
class NPC final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(NPC, Halvora::Util::BehaviourBase)

public:
    enum class E_QuestProgressState { Unknown = 0, Ready = 1, Active = 2, Achieved = 3, Completed = 4 };

    void OnEnable() override { StartRoutine(Co_Start()); }
    void Validate() const override;

    // Only the first call counts.
    void Init();
    E_NpcType Type() const { return _type; }
    E_QuestProgressState State() const { return _state; }

    void OnPlayerEnter(Transform* tf_Player);
    void OnPlayerExit();
    void OnReadyQuest() { SetState(E_QuestProgressState::Ready); }
    void OnActivatedQuest() { SetState(E_QuestProgressState::Active); }
    void OnAchievedQuest() { SetState(E_QuestProgressState::Achieved); }
    void OnQuestCompleted();
    void OnCompletedLastQuest() { SetState(E_QuestProgressState::Completed); }
    void UpdateQuestMarkVisible();

private:
    Routine Co_Start();
    void FindPlaceInChain();
    void TrackIfInChain(const QuestInstance& added);
    void Track(std::shared_ptr<QuestInstance> instance);
    void SetState(E_QuestProgressState state);

    E_NpcType _type = E_NpcType::Unknown;
    Ref<ArcadeWorld::Interaction::InteractionPlace> _interactionPlace;
    Ref<GameObject> _mark_BeforeReceived;
    Ref<GameObject> _mark_ReceivedButNotComplete;
    Ref<GameObject> _mark_Completed;
    bool _isRepeatlyShowQuestPopup = false;

    std::vector<int> _questIDList;
    int _headQuestID = -1;
    int _tailQuestID = -1;
    std::shared_ptr<QuestInstance> _instance;
    E_QuestProgressState _state = E_QuestProgressState::Unknown;
    bool _isInit = false;
};

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::NPC;
} // namespace Tavrel
