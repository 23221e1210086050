/*
 * Holds the live side of one quest: it turns a data row into icons and description text, and
 * counts matching events towards the target. QuestManager hands each report to OnUpdateEventCount,
 * which moves the progress, raises OnProgress, then lets Achieve raise OnAchieve and advance the
 * tutorial if the target is met. Every change made this way also reserves a save. Complete merely
 * announces the hand-in; the reward and the successor are QuestManager's work.
 */
#include "guidance/quests/quest_instance.h"

#include "common/saturating.h"
#include "common/so_config_data.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "foundation/enum_util.h"
#include "foundation/log_class_printer.h"
#include "guidance/global_event_manager.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "statics/data_base.h"
#include "statics/records/building_data.h"
#include "statics/records/enemy_data.h"
#include "statics/records/weapon_data.h"
#include "world/items/stackable_item_helper.h"
#include "world/world_manager.h"

namespace Tavrel::Quest {
namespace {

using namespace Halvora::Statics;

constexpr std::string_view ICN_PATH_WEAPON = "ArcadeWorld/Weapon/Textures/";

[[clang::no_destroy]] const Halvora::Util::LogClassPrinter _log("QuestInstance", "AC4145");

// Passes the icon on, with the warning when there is none.
Asset<Sprite> Checked(Asset<Sprite> icon, std::string_view warning) {
    // A missing icon is only logged; the quest goes on with an empty one.
    if (!icon)
        _log.Warning("SetData", warning);
    return icon;
}

// The icon is named after the condition type, so Build_Smithy gives "Quest/Icon/Build_Smithy";
// renaming such an enum value means renaming its picture. Killing a specific enemy uses that
// enemy's face instead, and an unknown enemy leaves just the path's prefix.
std::string ConditionIconPath(const QuestData& quest) {
    if (quest.Condition_Type_Enum != E_GlobalEventType::Kill_SpecificEnemy)
        return std::string(QuestInstance::ICN_PATH_QUEST) + EnumName(quest.Condition_Type_Enum);
    const auto* enemy = DataBase::Get<EnemyData>(quest.Condition_Param);
    return std::string(QuestInstance::ICN_PATH_ENEMYFACE) + (enemy ? enemy->key : "");
}

Asset<Sprite> LoadConditionIcon(const QuestData& quest) {
    // Here the condition's parameter is an item type, and the item's own icon is shown.
    if (quest.Condition_Type_Enum == E_GlobalEventType::Collect_SpecificObject)
        return Checked(
            StackableItemHelper::GetItemIcon(static_cast<E_StackableItemType>(quest.Condition_Param)),
            fmt::format("ConditionTypeIcon - 아이템 타입에 해당하는 아이콘이 없습니다. _data.Condition_Param={0}",
                        quest.Condition_Param));
    const std::string path = ConditionIconPath(quest);
    return Checked(Resources::TryLoad<Sprite>(path), "ConditionTypeIcon - 경로(" + path + ")가 유효하지 않습니다.");
}

// Reward_Param is the number of a stone for PowerStone and otherwise the id of a weapon's row. A
// missing row gives no icon, and the caller logs the warning.
Asset<Sprite> LoadTreasureIcon(const QuestData& quest) {
    if (quest.Reward_Type_Enum == E_ItemType::PowerStone)
        return WorldManager::SO_Config().PowerStoneIcon(quest.Reward_Param);
    const auto* weapon = DataBase::Get<WeaponData>(quest.Reward_Param);
    return weapon ? Resources::TryLoad<Sprite>(std::string(ICN_PATH_WEAPON) + weapon->IconSprite) : nullptr;
}

Asset<Sprite> LoadRewardIcon(const QuestData& quest) {
    constexpr std::string_view NO_ICON = "RewardTypeIcon - 아이템 타입에 해당하는 아이콘이 없습니다.";
    const auto kind = static_cast<E_StackableItemType>(quest.Reward_Param);
    switch (quest.Reward_Type_Enum) {
    case E_ItemType::StackableItem:
        return Checked(StackableItemHelper::GetItemIcon(kind),
                       fmt::format("{0} _data.Condition_Param={1}", NO_ICON, EnumName(kind)));
    case E_ItemType::Exp:
        return Checked(StackableItemHelper::GetItemIcon(E_StackableItemType::Stackable_Exp),
                       fmt::format("{0} E_StackableItemType.Stackable_Exp", NO_ICON));
    case E_ItemType::Weapon:
    case E_ItemType::PowerStone:
        return Checked(LoadTreasureIcon(quest),
                       fmt::format("{0} _data.Reward_Type_Enum={1}, _data.Condition_Param={2}", NO_ICON,
                                   EnumName(quest.Reward_Type_Enum), quest.Reward_Param));
    default:
        return Checked(nullptr, fmt::format("RewardTypeIcon - 파싱할 수 없는 타입입니다. _data.Reward_Type_Enum={0}",
                                            EnumName(quest.Reward_Type_Enum)));
    }
}

std::string Filled(std::string text, std::string_view blank, std::string_view value) {
    // The search resumes behind the inserted value, so a value that contains the blank is not
    // filled again. "{0}/{0}" with "5" becomes "5/{0}", then "5/5". The blank must not be empty,
    // or the loop would never end.
    for (auto at = text.find(blank); at != std::string::npos; at = text.find(blank, at + value.size()))
        text.replace(at, blank.size(), value);
    return text;
}

std::string DescWithCount(const QuestData& quest) {
    return Filled(quest.Desc, "{0}", std::to_string(quest.Condition_Value));
}

template <class Row>
std::string DescWithName(const QuestData& quest, std::string_view subject) {
    // The count goes in before the name, so a name's own text is not searched for "{0}". Without a
    // row the description comes back with its blanks unfilled.
    if (const auto* row = DataBase::Get<Row>(quest.Condition_Param))
        return Filled(DescWithCount(quest), "{1}", row->Name);
    Log::Error("[QuestPanelView] {0} 데이터가 없습니다! : questID={1}, {0}ID={2}, Type={3}", subject, quest.id,
               quest.Condition_Param, EnumName(quest.Condition_Type_Enum));
    return quest.Desc;
}

} // namespace

void EnterNamedTutorialStep(std::string_view stepName) {
    if (const auto step = Halvora::Util::EnumUtil::FromNameIgnoringCase<E_TutoProgress>(stepName))
        OnBoardingManager::SetOnBoardingStep(*step);
}

// Starting at or past the target raises no event, as nobody can be listening yet. ReceiveQuest
// calls Achieve itself when a new quest begins that way.
QuestInstance::QuestInstance(const QuestData& data, int progression) : _progression(progression) {
    SetData(data);
}

void QuestInstance::SetData(const QuestData& data) {
    // Only the address is kept, so the row must outlive the instance.
    _data = &data;
    _condtionTypeIcon = LoadConditionIcon(data);
    _rewardTypeIcon = LoadRewardIcon(data);
}

// For Ally_Get, too, the parameter is looked up as an enemy's id, both for the name in the
// description and for the spawn group that the camera shows.
bool QuestInstance::IsAboutMonster() const {
    return Condition_Type() == E_GlobalEventType::Kill_SpecificEnemy || Condition_Type() == E_GlobalEventType::Ally_Get;
}

std::string QuestInstance::GetDescText_FilledWithConditions() const {
    if (Condition_Type() == E_GlobalEventType::Build_SpecificBuilding)
        return DescWithName<BuildingData>(*_data, "building");
    return IsAboutMonster() ? DescWithName<EnemyData>(*_data, "enemy") : DescWithCount(*_data);
}

void QuestInstance::SetProgression(int count, bool invokeCallBack) {
    _progression = count;
    if (invokeCallBack)
        OnProgress.Raise(count);
}

float QuestInstance::progressionRate() const {
    // The rate is not capped: 15 of 10 gives 1.5. The test also avoids a division by zero.
    return Condition_Count() > 0 ? static_cast<float>(_progression) / static_cast<float>(Condition_Count()) : 1;
}

void QuestInstance::OnUpdateEventCount(E_GlobalEventType type, const IEventParam& param) {
    // An achieved quest takes no more reports, which keeps OnAchieve from being raised again by
    // each later event. The parameter must match exactly, also for quests that accumulate.
    if (type != Condition_Type() || param.EventParam() != Condition_Param() || IsAchieved())
        return;
    // An accumulating quest takes the type's total, whatever the parameter; the others add this
    // report alone. With progress 3, a report of 2 and a total of 40, the first kind goes to 40
    // and the second to 5.
    SetProgression(
        _data->Accumulate ? param.AccumulatedCount() : SaturatingAdd(_progression, param.LastIncreasedCount()), true);
    Achieve();
    // What moved the quest may not be repeatable, like a building or the filling of the first bag, which cannot be
    // emptied yet; so the two must reach the disk together.
    if (IsAchieved() || Condition_Type() == E_GlobalEventType::Collect_SpecificObject)
        QuestManager::ReserveSave();
    else
        QuestManager::ReserveLoosySave();
}

void QuestInstance::Achieve() {
    if (!IsAchieved())
        return;
    // Listeners hear of the achievement before the tutorial moves on.
    OnAchieve.Raise();
    EnterNamedTutorialStep(_data->CondFinishedOnboarding);
}

void QuestInstance::Complete() {
    if (IsAchieved())
        OnComplete.Raise();
}

} // namespace Tavrel::Quest
