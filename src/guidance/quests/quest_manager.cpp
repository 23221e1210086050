/*
 * Owns the quests under way and the saved list of completed ones. OnInit rebuilds the instances
 * from the record, repairs a main line that has been lost and then listens to GlobalEventManager,
 * whose reports go to the instances waiting for that type. A quest enters through ReceiveQuest and
 * leaves through TryCompleteQuest, which pays the reward and receives the successor. The active
 * quests are kept both by id and by condition type, and the two must change together. Progress
 * lives in the instances and is copied to the record whenever a save is reserved.
 */
#include "guidance/quests/quest_manager.h"

#include "characters/enemies/enemy_spawn_group.h"
#include "common/account/user_data_manager.h"
#include "common/camera/camera_helper.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "foundation/enum_util.h"
#include "guidance/global_event_manager.h"
#include "guidance/quests/views/quest_view_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/data_base.h"
#include "statics/records/npc_data.h"
#include "world/items/stackable_item_helper.h"
#include "world/world_manager.h"

#include <algorithm>
#include <utility>

namespace Tavrel::Quest {
namespace {

using Halvora::Statics::DataBase;
using Halvora::Statics::NpcData;
using Halvora::Statics::QuestData;

constexpr std::string_view NAME = "QuestManager";
constexpr float FOCUS_SECONDS = 2;
// Bounds every walk along Next_Id, so that rows linked in a circle cannot hang the game.
constexpr int MAX_CHAIN_LINKS = 1001;

const QuestData* FindRow(int questId) {
    const auto* row = DataBase::Get<QuestData>(questId);
    if (!row)
        Log::Info("[{0}] id: {1}에 대한 퀘스트가 존재하지 않습니다.", NAME, questId);
    return row;
}

// A stored progress may be anything: below zero a quest could never be achieved. Above its target it stays as it was,
// as progress may pass the target in play.
int BoundProgress(int progress) {
    return std::max(progress, 0);
}

// The rows from the first quest on, as far as they are linked.
std::vector<const QuestData*> MainLine() {
    std::vector<const QuestData*> line;
    // The walk ends at a row without a successor, at a missing row, at one already in the line or
    // at the limit, so each row appears once.
    for (const QuestData* row = DataBase::Get<QuestData>(QuestManager::FIRST_QUEST);
         row && std::cmp_less(line.size(), MAX_CHAIN_LINKS) && std::ranges::find(line, row) == line.end();
         row = row->Next_Id == QuestManager::NO_QUEST ? nullptr : DataBase::Get<QuestData>(row->Next_Id))
        line.push_back(row);
    return line;
}

// Whether the tutorial has come as far as the step that a quest's row names.
bool HasTutorialReached(std::string_view stepName) {
    // Text that names no step counts as not reached.
    const auto step = Halvora::Util::EnumUtil::FromNameIgnoringCase<E_TutoProgress>(stepName);
    return step && OnBoardingManager::CurrentStep() >= *step;
}

// The stone is held in the user data, apart from the quest record, so it still proves the quest
// done when the record has lost it.
bool PaysAcquiredStone(const QuestData& quest) {
    return quest.Reward_Type_Enum == E_ItemType::PowerStone &&
           UserDataManager::IsPowerStoneAcquired(quest.Reward_Param);
}

void PayResource(E_StackableItemType kind, int amount, Vec3 spreadPoint) {
    StackableItemHelper::SetSpreadPoint_FromUI(kind, spreadPoint);
    Log::Info("[{0}] ({1}, {2}, {3})", NAME, spreadPoint.x, spreadPoint.y, spreadPoint.z);
    UserDataManager::AddStackableItem(kind, amount, true);
}

void PayReward(const QuestData& quest, Vec3 spreadPoint) {
    Log::Info("[{0}] QuestType: {1}, type: {2}의 보상을 {3}개 획득합니다.", NAME, EnumName(quest.Quest_Type_Enum),
              EnumName(quest.Reward_Type_Enum), quest.Reward_Value);
    switch (quest.Reward_Type_Enum) {
    case E_ItemType::StackableItem:
        PayResource(static_cast<E_StackableItemType>(quest.Reward_Param), quest.Reward_Value, spreadPoint);
        break;
    case E_ItemType::Weapon:
        WeaponManager::AcquireWeapon(quest.Reward_Param);
        break;
    case E_ItemType::Exp:
        UserDataManager::AddExp(quest.Reward_Value);
        break;
    case E_ItemType::PowerStone:
        UserDataManager::AcquirePowerStone(quest.Reward_Param);
        QuestViewManager::ShowMainQuestClearPopup(quest.Reward_Param);
        break;
    default:
        break;
    }
}

} // namespace

bool QuestManager::OnInit() {
    if (!BindRecord()) {
        Log::Warning("[QuestManager - OnInit] ManagedData is null !");
        return false;
    }
    // Iterates over a copy: adding an instance raises events, and a listener that reserves a save
    // would make StoreProgress clear and refill the map in mid-loop.
    const auto stored = _saveData->ActiveQuests;
    for (const auto& [id, progression] : stored)
        if (const QuestData* row = FindRow(id); row && IsQuestAddable(id))
            AddQuestInstance(*row, BoundProgress(progression));
    GoOnWithMainLine();
    // Registered last, so that no report reaches the quests while they are being restored.
    GlobalEventManager::RegistListener(&QuestManager::OnUpdateEventCount);
    return true;
}

// Only a lost or damaged record leaves a game under way without a main quest. The line then goes on after the last
// quest that the record, the power stones or the tutorial's step show to be completed; a quest whose step of
// achievement the tutorial has reached comes back achieved.
void QuestManager::GoOnWithMainLine() {
    if (OnBoardingManager::IsFirstEnter())
        return; // the new game receives the first quest
    const std::vector<const QuestData*> line = MainLine();
    const auto isMain = [&line](const auto& active) {
        // A quest on the line counts as main even if its row has another type.
        return active.second->Quest_Type() == E_QuestType::Main ||
               std::ranges::find(line, &active.second->Data()) != line.end();
    };
    if (std::ranges::any_of(_activeQuestInstance, isMain))
        return;

    std::size_t next = 0;
    // Take five rows with 0 and 1 completed and the tutorial at the starting step of row 3. Rows 0
    // and 1 move next to 2, row 2 changes nothing, row 3 moves it to 3, and row 4, not reached,
    // leaves it there. A completed row puts next behind itself, even when rows before it are not
    // marked.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (IsQuestCompleted(line[i]->id) || PaysAcquiredStone(*line[i]))
            next = i + 1;
        else if (i > next && HasTutorialReached(line[i]->StartOnboarding))
            next = i;
    }
    if (next == line.size())
        return; // the line is done

    const QuestData& quest = *line[next];
    // A quest whose finishing step is reached gets its full target, so it can be handed in at
    // once. Otherwise an accumulating quest takes the saved total of its event, and any other
    // starts again at 0.
    const int progress = HasTutorialReached(quest.CondFinishedOnboarding) ? quest.Condition_Value
                         : quest.Accumulate ? GlobalEventManager::GetEventCount(quest.Condition_Type_Enum)
                                            : 0;
    Log::Error("[QuestManager - OnInit] The record has no main quest under way; the main line goes on with quest {}",
               quest.id);
    // Comes before the record is changed below.
    _saveData->KeepAside();
    // The quests passed over are marked as completed without paying their rewards, so ReceiveQuest
    // will refuse them. The test keeps an id from being listed twice.
    for (std::size_t i = 0; i < next; ++i)
        if (!IsQuestCompleted(line[i]->id))
            _saveData->CompletedQuests.push_back(line[i]->id);
    AddQuestInstance(quest, BoundProgress(progress));
    ReserveSave();
}

void QuestManager::OnRelease() {
    GlobalEventManager::UnregistListener(&QuestManager::OnUpdateEventCount);
    RecordManager::OnRelease();
}

// Starts a quest and returns its instance, or null if the row is missing or the quest is completed
// or already active. Callers use null to tell that nothing new was received.
std::shared_ptr<QuestInstance> QuestManager::ReceiveQuest(int questId) {
    const QuestData* row = FindRow(questId);
    if (!row)
        return nullptr;
    if (IsQuestCompleted(questId)) {
        Log::Info("[{0}] id: {1} 완료된 퀘스트가 요청되었습니다.", NAME, questId);
        return nullptr;
    }
    if (IsQuestInActive(questId)) {
        Log::Info("[{0}] id: {1}에 대한 퀘스트가 중복 요청되었습니다.", NAME, questId);
        return nullptr;
    }

    // An accumulating quest counts what was done before it was received, so it may start at or
    // beyond its target.
    auto instance =
        AddQuestInstance(*row, row->Accumulate ? GlobalEventManager::GetEventCount(row->Condition_Type_Enum) : 0);
    // Read before the report below, which can itself move a quest that waits for Quest_Receive.
    // Such a quest raises OnAchieve through OnUpdateEventCount; reading the flag afterwards would
    // raise it a second time.
    const bool isAchievedAlready = instance->IsAchieved();
    GlobalEventManager::AddEventCount(E_GlobalEventType::Quest_Receive, 1, questId);
    // The starting step goes before Achieve, which may move the tutorial on to the finishing step.
    EnterNamedTutorialStep(row->StartOnboarding);
    if (isAchievedAlready)
        instance->Achieve();
    Log::Info("[{0}] {1}의 퀘스트를 추가합니다", NAME, questId);
    ReserveSave();
    return instance;
}

std::shared_ptr<QuestInstance> QuestManager::AddQuestInstance(const QuestData& data, int progression) {
    auto instance = std::make_shared<QuestInstance>(data, progression);
    _activeQuestInstance[data.id] = instance;
    _activeQuestInstance_Type[instance->Condition_Type()].push_back(instance);
    // Raised once both indexes hold the quest, because listeners such as NPC look the instance up
    // by its id.
    OnActiveQuestAdded.Raise(*instance);
    FocusOnMonsters(*instance);
    return instance;
}

// Shows the player where the monsters of a quest are. It also runs for quests restored by OnInit.
// False means that the quest is not about a monster or that no spawn group was found.
bool QuestManager::FocusOnMonsters(const QuestInstance& instance) {
    EnemySpawnGroup* group =
        instance.IsAboutMonster() ? WorldManager::FindEnemySpawnGroup(instance.Condition_Param()) : nullptr;
    if (!group)
        return false;
    group->ShowFocusFX();
    CameraHelper::FocusCamera(&group->GetTransform(), FOCUS_SECONDS);
    return true;
}

void QuestManager::OnUpdateEventCount(E_GlobalEventType type, const IEventParam& param) {
    const auto found = _activeQuestInstance_Type.find(type);
    if (found == _activeQuestInstance_Type.end())
        return;
    // A quest's listeners may receive or complete quests.
    const auto listening = found->second;
    // The copy shares ownership, so a quest removed during the loop stays alive until it ends. One
    // received during the loop misses the report in progress.
    for (const auto& instance : listening)
        instance->OnUpdateEventCount(type, param);
}

bool QuestManager::TryCompleteQuest(int questID, Vec3 rewardSpreadWorldPos) {
    return TryCompleteQuest(GetActiveQuestInstance(questID), rewardSpreadWorldPos);
}

// Hands in an achieved quest and returns whether it did. Without a record nothing is paid, since
// the completion could not be stored. The pointer is taken by value, which keeps the instance
// usable after RemoveQuestInstance drops it from both indexes.
bool QuestManager::TryCompleteQuest(std::shared_ptr<QuestInstance> instance, Vec3 rewardSpreadWorldPos) {
    if (!instance || !instance->IsAchieved() || !Data())
        return false;
    const int id = instance->ID();
    if (IsQuestCompleted(id)) {
        Log::Info("[{0}] id: 이미 클리어 한 퀘스트를 다시 클리어 요청합니다. : ID={1}", NAME, id);
        return false;
    }

    instance->Complete();
    PayReward(instance->Data(), rewardSpreadWorldPos);
    // From here on a further attempt to hand in the same quest is refused, including one made by a
    // listener to the report below.
    Data()->CompletedQuests.push_back(id);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Quest_Finish, 1, 0);
    RemoveQuestInstance(id);
    // The successor comes after the removal, so listeners to its arrival no longer find the old
    // quest active.
    if (instance->NextID() != NO_QUEST)
        ReceiveQuest(instance->NextID());
    // Both records are reserved together.
    ReserveSave();
    WorldManager::ReserveSave();
    return true;
}

void QuestManager::RemoveQuestInstance(int questId) {
    // This pointer keeps the instance alive for the steps after the erase.
    const auto instance = GetActiveQuestInstance(questId);
    if (!instance)
        return Log::Info("[{0}] {1}의 퀘스트가 없어 삭제할 수 없습니다.", NAME, questId);
    _activeQuestInstance.erase(questId);
    auto& sameType = _activeQuestInstance_Type[instance->Condition_Type()];
    std::erase(sameType, instance);
    // Dropping an empty list lets OnUpdateEventCount return early for a type that no quest waits
    // for.
    if (sameType.empty())
        _activeQuestInstance_Type.erase(instance->Condition_Type());
    OnActiveQuestRemoved.Raise(*instance);
    Log::Info("[{0}] {1}의 퀘스트를 완료합니다", NAME, questId);
}

std::shared_ptr<QuestInstance> QuestManager::GetActiveQuestInstance(int questId) {
    // An id that isn't active gives a null pointer.
    return ActiveQuestInstanceList().ValueOr(questId);
}

bool QuestManager::IsQuestCompleted(int id) {
    const std::vector<int>* completed = CompletedQuestList();
    return completed && std::ranges::find(*completed, id) != completed->end();
}

const QuestManager::ActiveQuests& QuestManager::ActiveQuestInstanceList() {
    // Lets a caller that comes before the manager is set up trigger its initialisation.
    TryInit();
    return _activeQuestInstance;
}

// Null means that there is no record, which differs from an empty list.
const std::vector<int>* QuestManager::CompletedQuestList() {
    return Data() ? &Data()->CompletedQuests : nullptr;
}

// Returns the ids of a giver's chain, head first, or nothing when the type is Unknown or the giver
// or its head quest has no row. A returned chain is never empty, and NPC relies on that.
std::optional<std::vector<int>> QuestManager::GetNpcQuestList(E_NpcType npcType) {
    if (npcType == E_NpcType::Unknown) {
        Log::Info("[{0}.GetNpcQuestList] 잘못된 NPC Type 입니다. npcType={1} ", NAME, EnumName(npcType));
        return std::nullopt;
    }
    const NpcData* giver = NpcData::Get(static_cast<int>(npcType));
    const QuestData* row = giver ? FindRow(giver->Quest_Head_Id) : nullptr;
    if (!row)
        return std::nullopt;

    std::vector<int> chain{row->id};
    // Two linked quests give two ids, and a successor without a row ends the chain just as
    // NO_QUEST does. Rows linked in a circle repeat until the limit: the head and 1001 links make
    // 1002 ids, which are returned after the error is logged.
    for (int link = 0; link < MAX_CHAIN_LINKS; ++link) {
        row = row->Next_Id == NO_QUEST ? nullptr : FindRow(row->Next_Id);
        if (!row)
            return chain;
        chain.push_back(row->id);
    }
    Log::Error("[QuestManager.GetNpcQuestList] 퀘스트에 무한 순환이 확인되었습니다!(1000회) : QuestID={0}, NextID={1}",
               row->id, row->Next_Id);
    return chain;
}

void QuestManager::ReserveSave() {
    // The record holds just a snapshot of the progress, so it is refreshed before each save is
    // reserved.
    StoreProgress();
    RecordManager::ReserveSave();
}

void QuestManager::ReserveLoosySave() {
    StoreProgress();
    RecordManager::ReserveLoosySave();
}

void QuestManager::StoreProgress() {
    SaveData_Quest* record = Data();
    if (!record)
        return;
    // Rebuilt from nothing, so that quests handed in since the last time disappear. Progress
    // beyond the target is stored as it is: 15 of 10 stays 15.
    record->ActiveQuests.clear();
    for (const auto& [id, instance] : _activeQuestInstance)
        record->ActiveQuests[id] = instance->Progression();
}

} // namespace Tavrel::Quest
