#pragma once

#include "common/record_manager.h"
#include "engine/core/math.h"
#include "guidance/quests/npc_type.h"
#include "guidance/quests/quest_instance.h"
#include "save_data/records/save_data_quest.h"

#include <map>
#include <optional>

namespace Tavrel::Quest {

// The active and the completed quests. A quest is received at most once, advances on the event counter's reports, and
// is completed by the player, which pays its reward and receives its successor. Instances are shared, so one that has
// been completed stays valid for whoever still holds it.
class QuestManager final : public RecordManager<QuestManager, SaveData_Quest> {
public:
    using ActiveQuests = Halvora::Util::OrderedMap<int, std::shared_ptr<QuestInstance>>;

    static constexpr int NO_QUEST = -1;
    static constexpr int FIRST_QUEST = 1;

    static inline Event<QuestInstance&> OnActiveQuestAdded;
    static inline Event<QuestInstance&> OnActiveQuestRemoved;

    // Null for an id that is unknown, active or completed.
    static std::shared_ptr<QuestInstance> ReceiveQuest(int questId);
    // A resource reward flies into its counter from the given point of the HUD.
    static bool TryCompleteQuest(int questID, Vec3 rewardSpreadWorldPos);
    static bool TryCompleteQuest(std::shared_ptr<QuestInstance> instance, Vec3 rewardSpreadWorldPos);

    static std::shared_ptr<QuestInstance> GetActiveQuestInstance(int questId);
    static bool IsQuestCompleted(int id);
    static bool IsQuestInActive(int id) { return ActiveQuestInstanceList().contains(id); }
    static bool IsQuestAddable(int id) { return !IsQuestCompleted(id) && !IsQuestInActive(id); }
    static const ActiveQuests& ActiveQuestInstanceList();
    // Null without a record.
    static const std::vector<int>* CompletedQuestList();
    // The giver's chain, as far as its rows exist. None when it has no first quest.
    static std::optional<std::vector<int>> GetNpcQuestList(E_NpcType npcType);

    // Shows the player where the quest's monsters live. False when it is about none, or they have no spawn group.
    static bool FocusOnMonsters(const QuestInstance& instance);

    // Both first copy the progress of the active quests into the record.
    static void ReserveSave();
    static void ReserveLoosySave();

private:
    bool OnInit() override;
    void OnRelease() override;

    void GoOnWithMainLine();
    static void OnUpdateEventCount(E_GlobalEventType type, const IEventParam& param);
    static std::shared_ptr<QuestInstance> AddQuestInstance(const Halvora::Statics::QuestData& data, int progression);
    static void RemoveQuestInstance(int questId);
    static void StoreProgress();

    static inline ActiveQuests _activeQuestInstance;
    static inline std::map<E_GlobalEventType, std::vector<std::shared_ptr<QuestInstance>>> _activeQuestInstance_Type;
};

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::QuestManager;
} // namespace Tavrel
