/*
 * Checks the quests one by one and as a whole: that every condition and reward refers to something
 * real, that chains end, that someone in the scene gives each quest, and that the tutorial moves
 * only forward. The main line is followed first, and the checks of the tutorial, the first quest
 * and the givers all work from that list. Others compare the quests with the scene, such as
 * whether a text names the right way from the camp. Many steps here pass over a broken reference
 * quietly, because the check of the single quest reports it.
 */
#include "characters/enemies/enemy.h"
#include "check/content_checks.h"
#include "check/inspection.h"
#include "check/report.h"
#include "common/so_config_data.h"
#include "foundation/enum_util.h"
#include "guidance/quests/npc_type.h"
#include "guidance/quests/views/quest_panel_view_list.h"
#include "save_data/status/tuto_progress.h"
#include "statics/tables.h"

#include <cmath>
#include <map>
#include <regex>
#include <set>

namespace Check {
namespace {

using namespace Tavrel;

constexpr int FIRST_QUEST = 1;
// The one Next_Id that may lead nowhere. Any other value without a row is an error in CheckQuest.
constexpr int END_OF_CHAIN = -1;

// Empty when no step has that name. Letter case does not matter, so the tables may spell a step
// differently from the enum.
std::optional<E_TutoProgress> StepNamed(const std::string& name) {
    return Halvora::Util::EnumUtil::FromNameIgnoringCase<E_TutoProgress>(name);
}

void CheckCondition(const QuestData& quest, const Report& report) {
    using enum E_GlobalEventType;
    const E_GlobalEventType type = quest.Condition_Type_Enum;
    const int parameter = quest.Condition_Param;
    report.Require(type != Unknown && quest.Condition_Value > 0, "asks for nothing");
    if (type != Kill_SpecificEnemy && type != Collect_SpecificObject)
        report.RequireSprite("Quest/Icon/" + EnumName(type));

    switch (type) {
    case Build_SpecificBuilding:
        report.RequireRow<BuildingData>(parameter);
        break;
    case Kill_SpecificEnemy:
        report.RequireRow<EnemyData>(parameter);
        break;
    case Ally_Get:
        report.RequireRow<AllyData>(parameter);
        break;
    case Quest_Receive:
        report.RequireRow<QuestData>(parameter);
        break;
    case Collect_SpecificObject:
        report.RequireResource(parameter);
        break;
    default:
        // For these events the parameter is not a choice of target, so anything but 0 would never
        // match what is counted.
        report.Require(parameter == 0, "never advances: {} is counted with the parameter 0", EnumName(type));
    }
    report.Require(!quest.Accumulate || parameter == 0,
                   "accumulates, so it would count every kind and not only its own");

    // Only these three kinds put a name in place of {1}; with any other, the player would see the
    // mark itself. The doubled braces in the message are how the formatter writes a single pair.
    const bool namesItsTarget = type == Build_SpecificBuilding || type == Kill_SpecificEnemy || type == Ally_Get;
    report.Require(namesItsTarget || quest.Desc.find("{1}") == std::string::npos,
                   "nothing fills the {{1}} of its text");
}

void CheckReward(const QuestData& quest, const Report& report) {
    if (quest.Quest_Type_Enum == E_QuestType::MagicStone) {
        report.Require(quest.Next_Id == END_OF_CHAIN && quest.Reward_Value == 0,
                       "can never be completed, so it may have neither a reward nor a successor");
        // Leaves before the switch, so the reward type of such a quest is not looked at.
        return;
    }
    switch (quest.Reward_Type_Enum) {
    case E_ItemType::StackableItem:
        report.RequireResource(quest.Reward_Param);
        break;
    case E_ItemType::Weapon:
        report.RequireRow<WeaponData>(quest.Reward_Param);
        break;
    // Neither needs a row. The parameters of the power stones are checked together in
    // CheckPowerStones, since the rule is about all of them at once.
    case E_ItemType::Exp:
    case E_ItemType::PowerStone:
        break;
    default:
        report.Require(false, "has a reward of a type that quests do not pay");
    }
}

void CheckQuest(const QuestData& quest, const Report& report) {
    CheckCondition(quest, report);
    CheckReward(quest, report);
    if (quest.Next_Id != END_OF_CHAIN)
        report.RequireRow<QuestData>(quest.Next_Id);
    // An empty name means that the quest has nothing to do with the tutorial at that point.
    for (const std::string& step : {quest.StartOnboarding, quest.CondFinishedOnboarding})
        report.Require(step.empty() || StepNamed(step), "there is no tutorial step \"{}\"", step);
}

// Follows Next_Id from the head until no row is found. Only the head is required to exist here; a
// broken link further on simply ends the chain, and CheckQuest reports it. A missing head gives an
// empty chain.
std::vector<const QuestData*> ChainFrom(int head, const Report& report) {
    std::vector<const QuestData*> chain;
    for (auto* quest = report.RequireRow<QuestData>(head); quest; quest = DataBase::Get<QuestData>(quest->Next_Id)) {
        // Without the break a loop would never end. For 1, 2, 3 and back to 2, the second meeting
        // with 2 is reported and the chain returned is 1, 2, 3.
        if (!report.Require(std::ranges::count(chain, quest) == 0, "its chain returns to quest {}", quest->id))
            break;
        chain.push_back(quest);
    }
    return chain;
}

// Starts from the main line, which needs no giver, and adds the chain of each NPC in the scene.
// Whatever quest is left over can never be received.
void CheckEveryQuestIsGiven(const std::vector<const QuestData*>& mainChain) {
    std::set<const QuestData*> given(mainChain.begin(), mainChain.end());
    for (Component* giver : Placed("NPC")) {
        const auto* row =
            Report(*giver).RequireRow<NpcData>(static_cast<int>(FieldOf<Quest::E_NpcType>(*giver, "_type")));
        if (!row)
            continue;
        for (const QuestData* quest : ChainFrom(row->Quest_Head_Id, ReportOn(*row)))
            given.insert(quest);
    }
    for (const QuestData* quest : Rows<QuestData>())
        ReportOn(*quest).Require(given.contains(quest), "nobody in the world gives it");
}

void CheckPowerStones(const SO_ConfigData& config) {
    std::multiset<int> stones;
    for (const QuestData* quest : Rows<QuestData>())
        if (quest->Reward_Type_Enum == E_ItemType::PowerStone)
            stones.insert(quest->Reward_Param);
    // The right number of stones with each index from 0 up present leaves no room for a duplicate.
    // With three icons, 0, 1, 2 passes; 0, 1, 1 has the right size but lacks 2.
    bool eachOnce = stones.size() == config.UIIcon_PowerStones.size();
    for (int stone = 0; stone < std::ssize(stones); ++stone)
        eachOnce = eachOnce && stones.contains(stone);
    Report(QuestData::TABLE_NAME).Require(eachOnce, "must give each power stone once");
}

std::set<E_TutoProgress> StepsWithArrows() {
    std::set<E_TutoProgress> steps;
    // The quest panel is a template of its own and not part of the scene, so arrows inside it have
    // to be gathered separately. If it does not load, only the scene's arrows count.
    const GameObject* questPanel = Templates::TryLoad(QuestPanelViewList::QUEST_PANEL_PATH);
    for (const GameObject* root : {&GameScene(), questPanel}) {
        if (!root)
            continue;
        for (const char* type : {"OnBoardingFieldArrow", "OnBoardingUIArrow"})
            for (Component* arrow : ComponentsIn(*root, type))
                steps.insert(FieldOf<E_TutoProgress>(*arrow, "_targetProgress"));
    }
    return steps;
}

// Walks the main line in order and relies on the enum's members standing in the order of the
// tutorial. Besides the steps, it collects those that start a quest, for the objects in the scene
// that wait for one.
void CheckTutorial(const std::vector<const QuestData*>& mainChain) {
    const std::set<E_TutoProgress> pointedAt = StepsWithArrows();
    std::set<E_TutoProgress> startSteps;
    E_TutoProgress latest = E_TutoProgress::GameStarted;
    for (const QuestData* quest : mainChain) {
        // The starting step comes before the one to be finished, so within one quest the second
        // must also be the later.
        for (const std::string& name : {quest->StartOnboarding, quest->CondFinishedOnboarding}) {
            const std::optional<E_TutoProgress> step = StepNamed(name);
            // A name that is no step is reported by CheckQuest, so it is only passed over here.
            if (!step)
                continue;
            // Strictly later, so no step may come twice, and GameStarted itself may not be named
            // by a quest.
            ReportOn(*quest).Require(*step > latest, "takes the tutorial back to {}", name);
            ReportOn(*quest).Require(pointedAt.contains(*step), "no arrow shows at {}", name);
            latest = *step;
        }
        // A quest without a starting step adds None, so an object below whose field is None passes
        // as waiting for nothing.
        startSteps.insert(StepNamed(quest->StartOnboarding).value_or(E_TutoProgress::None));
    }

    ForEachEnumMember<E_TutoProgress>([&](std::string_view name, E_TutoProgress step) {
        using enum E_TutoProgress;
        // These steps need an arrow even if no quest of the main line names them, since the loop
        // above sees only the named ones.
        if (name.ends_with("_Button") || step == GameStarted || step == GetWood || step == EggPickedUp)
            Report("The tutorial").Require(pointedAt.contains(step), "no arrow shows at {}", name);
    });
    for (const auto& [type, field] : {std::pair{"OnBoardingLockArea", "_targetProgress"},
                                      {"BuildingBase", "_unlockingTutoProgress"},
                                      {"NPC_Cain", "_tutoProgress_MoveToBonFire"}})
        for (Component* waiting : Placed(type))
            Report(*waiting).Require(startSteps.contains(FieldOf<E_TutoProgress>(*waiting, field)),
                                     "waits for a step that starts no main quest");
}

// Until the bonfire stands there is nowhere to unload.
void CheckFirstQuestFitsTheCargo(const QuestData& first) {
    // The cargo of level 1 is what the player starts with. If it holds 10, a first quest for 10
    // passes and one for 11 could never be finished. A missing row passes here, as CheckAbility
    // reports it.
    const auto* cargo = DataBase::FindFirst<AbilityLevelUpCostInfo>(
        [](const auto& row) { return row.AbilityType_Enum == E_AbilityType::Cargo && row.CurLevel == 1; });
    ReportOn(first).Require(!cargo || first.Condition_Value <= cargo->EffectAmount,
                            "asks for more than the first cargo holds");
}

// The way that a text names, as a heading on the ground; none when it names none, or a way from something else ("north
// of the pasture").
std::optional<Vec2> WayNamed(const std::string& text) {
    // The double ways come first because the first alternative that fits wins: otherwise
    // "north-east" would be read as "north". The second group catches a following "of".
    static const std::regex compass(
        R"(\b(north-east|north-west|south-east|south-west|north|south|east|west)\b( of\b)?)");
    static const std::map<std::string, Vec2> headings = {
        {"north", {0, 1}},
        {"south", {0, -1}},
        {"east", {1, 0}},
        {"west", {-1, 0}},
        {"north-east", Normalized(Vec2(1, 1))},
        {"north-west", Normalized(Vec2(-1, 1))},
        {"south-east", Normalized(Vec2(1, -1))},
        {"south-west", Normalized(Vec2(-1, -1))},
    };
    std::smatch found;
    // Only the first way in the text counts. "Go east" gives (1, 0), but "north of the pasture"
    // gives nothing, since it is not told from the camp.
    if (!std::regex_search(text, found, compass) || found[2].matched)
        return std::nullopt;
    return headings.at(found[1].str());
}

// The meadow's quests are taken at the camp, so their texts tell the way from there: to the group of the monster that
// the camera visits as the quest begins, which is the first placed for it. The camera looks north.
void CheckWaysFromTheCamp() {
    constexpr int MEADOW = 1;
    // Within half a point of the compass's eight either way.
    const float leeway = std::cos(glm::radians(45.0F));
    const std::vector<Component*> camps = Placed("BonFire");
    // With no camp or several there is no single point from which to tell the way.
    if (camps.size() != 1)
        return;
    const Vec3 camp = camps.front()->GetTransform().Position();
    std::map<std::string, Vec3> firstGroups;
    // try_emplace keeps the first entry, so later groups of the same monster do not replace the
    // one that the camera visits.
    for (Component* group : Placed("EnemySpawnGroup"))
        if (const Enemy* origin = FieldOf<Ref<Enemy>>(*group, "_enemyOrigin"))
            firstGroups.try_emplace(origin->GetGameObject().Name(), group->GetTransform().Position());

    for (const QuestData* quest : Rows<QuestData>()) {
        using enum E_GlobalEventType;
        const E_GlobalEventType type = quest->Condition_Type_Enum;
        const auto* monster =
            type == Kill_SpecificEnemy || type == Ally_Get ? DataBase::Get<EnemyData>(quest->Condition_Param) : nullptr;
        const std::optional<Vec2> way = WayNamed(quest->Desc);
        const auto group = monster ? firstGroups.find(monster->key) : firstGroups.end();
        // Left out are texts without a way, quests about no monster, monsters of other stages, and
        // monsters that no group spawns; the last are reported by CheckMonstersComeFromGroups.
        if (!way || !monster || monster->ThemeId != MEADOW || group == firstGroups.end())
            continue;
        // The ground is the x and z plane, with z to the north, which matches the headings of
        // WayNamed. Height plays no part.
        const Vec2 heading(group->second.x - camp.x, group->second.z - camp.z);
        // The dot product of two unit vectors is the cosine of the angle between them, so a larger
        // value means a closer match. From a camp at (0, 0) to a group at (10, 20), "north" gives
        // about 0.89 and passes the limit of about 0.71, while "east" gives about 0.45 and fails.
        ReportOn(*quest).Require(glm::dot(Normalized(heading), *way) >= leeway,
                                 "sends the player the wrong way: {} stands at ({}, {}), and the camp at ({}, {})",
                                 group->first, group->second.x, group->second.z, camp.x, camp.z);
    }
}

} // namespace

int CheckQuests() {
    const std::vector<const QuestData*> mainChain = ChainFrom(FIRST_QUEST, Report("The main line"));
    CheckTutorial(mainChain);
    // The chain is empty when the first quest has no row, and front() must not be called then.
    if (!mainChain.empty())
        CheckFirstQuestFitsTheCargo(*mainChain.front());
    CheckEveryQuestIsGiven(mainChain);
    CheckWaysFromTheCamp();
    // The config says how many stones there are, so without it there is nothing to compare with.
    if (const auto config = SO_ConfigData::Load())
        CheckPowerStones(*config);
    return CheckEach(CheckQuest);
}

} // namespace Check
