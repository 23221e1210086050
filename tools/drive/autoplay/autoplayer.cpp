/*
 * Plays the game turn by turn until a goal is reached or nothing has been gained for too long.
 * Each turn, Act looks at the game as it stands and tries its options in order of urgency:
 * recovery, menus, housekeeping, the wanted stage, training, then quests. The options answer true
 * when they have used the turn and false to let the next one try. Errands and Menus share one
 * Controls, while Autoplayer itself remembers only the upgrade target and the quest count at the
 * last unloading.
 */
#include "drive/autoplay/autoplayer.h"

#include "battle/cargo/cargo_manager.h"
#include "common/account/user_data_manager.h"
#include "drive/autoplay/upgrade_plan.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "guidance/global_event_manager.h"
#include "guidance/quests/npc.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "statics/data_base.h"
#include "statics/records/enemy_data.h"
#include "world/buildings/smithy.h"
#include "world/places/interaction_place.h"

#include <fmt/core.h>

namespace Drive {
namespace {

using namespace Survey;
using Halvora::Statics::DataBase;
using Halvora::Statics::EnemyData;
using Halvora::Statics::QuestData;
using Quest::QuestInstance;

// 1200 seconds, counted from the last gain and not from the start.
constexpr double PATIENCE_SECONDS = 20 * 60;
constexpr float RETREAT_HP_RATE = 0.3F;
constexpr float NEARBY = 14;
constexpr int UPGRADES_AFTER_A_DEFEAT = 2;
// Multiplies the shortfall when gathering, so that one trip pays for more than the next upgrade.
constexpr int UPGRADES_A_TRIP = 3;
constexpr float FAIR_CATCH_CHANCE = 0.3F;

// Relies on the order of the enum: each step before EggHatched counts as tutorial.
bool InTutorial() {
    return OnBoardingManager::CurrentStep() < E_TutoProgress::EggHatched;
}

int FinishedQuestCount() {
    return GlobalEventManager::GetEventCount(E_GlobalEventType::Quest_Finish);
}

int UpgradeCount() {
    return GlobalEventManager::GetEventCount(E_GlobalEventType::Upgrade);
}

// A copy, because pursuing one quest may complete another.
std::vector<std::shared_ptr<QuestInstance>> OpenQuests(E_QuestType type) {
    std::vector<std::shared_ptr<QuestInstance>> quests;
    for (const auto& [id, quest] : QuestManager::ActiveQuestInstanceList())
        if (quest->Quest_Type() == type && !quest->IsAchieved())
            quests.push_back(quest);
    return quests;
}

// Gives the first giver that fits, not the nearest. It must be Ready, have an interaction zone,
// and be both within the distance and reachable.
std::optional<Vec3> GiverWithAQuest(float within) {
    for (const Quest::NPC* giver : Scene::FindComponents<Quest::NPC>()) {
        const auto* zone = giver->GetGameObject().GetComponentInChildren<InteractionPlace>();
        if (!zone || giver->State() != Quest::NPC::E_QuestProgressState::Ready)
            continue;
        const Vec3 place = zone->GetTransform().Position();
        if (DistanceTo(place) < within && CanReach(place))
            return place;
    }
    return std::nullopt;
}

int LastMainQuest() {
    const QuestData* quest = &Need(QuestData::Get(QuestManager::FIRST_QUEST), "the main quests have no first row");
    for (int links = 0; quest->Next_Id != QuestManager::NO_QUEST; ++links) {
        // A chain without repeats has fewer links than the table has rows, so a higher count
        // proves a circle. With 3 rows it throws when links reaches 4.
        if (links > DataBase::GetCount<QuestData>())
            throw DriveError("the main quests run in a circle");
        quest = &Need(QuestData::Get(quest->Next_Id), "a main quest leads to a row that is missing");
    }
    return quest->id;
}

} // namespace

void Autoplayer::Play(Driver& driver, const Goal& goal) {
    driver.Boot();
    RequireStartedGame();
    Autoplayer player(driver, goal);
    try {
        while (player._timeline.SecondsSinceGain() < PATIENCE_SECONDS) {
            player.Act();
            player._controls.Frame();
            player._timeline.Observe();
        }
    } catch (const GoalReached&) {
        player._timeline.Observe();
        return player._controls.Lift();
    }
    throw DriveError(fmt::format("nothing gained for {} minutes; the hero is at ({:.1f}, {:.1f})",
                                 PATIENCE_SECONDS / 60, Hero().Position().x, Hero().Position().z));
}

// The last of the main quests is to beat the last boss.
bool Autoplayer::IsGameFinished() {
    // The chain of quests is walked on the first call only, so the tables must be loaded by then.
    static const int lastQuest = LastMainQuest();
    return QuestManager::IsQuestCompleted(lastQuest);
}

Autoplayer::Autoplayer(Driver& driver, const Goal& goal) : _controls(driver, goal.isReached), _stage(goal.stage) {}

void Autoplayer::Act() {
    if (!Hero().IsAlive())
        return Recover();
    // The order is the priority, and the first call that answers true ends the turn.
    if (_menus.Dismiss() || _menus.ClaimQuest() || Housekeep() || HeadForStage())
        return;
    // When Train finds nothing to do, the quests still get their chance, so an unmet target cannot
    // block the play.
    if (UpgradeCount() < _upgradesWanted && Train())
        return;
    if (!FollowQuests())
        _controls.Wait(1);
}

void Autoplayer::Recover() {
    Timeline::Note(fmt::format("died at ({:.0f}, {:.0f})", Hero().Position().x, Hero().Position().z));
    // With 5 upgrades made, the target becomes 7, and Act puts training before quests until then.
    // The tutorial sets no target.
    if (!InTutorial())
        _upgradesWanted = UpgradeCount() + UPGRADES_AFTER_A_DEFEAT;
    _controls.WaitUntil([] { return Hero().IsAlive(); }, 10);
}

// The things that a player does between quests, whatever the quest.
bool Autoplayer::Housekeep() {
    if (Hero().IsCarryingChest())
        return _errands.FetchEgg();
    if (Hero().HpRate() < RETREAT_HP_RATE && _errands.GoHome()) {
        // A flight home is a defeat seen coming: the hero goes back stronger.
        if (!InTutorial() && UpgradeCount() >= _upgradesWanted)
            _upgradesWanted = UpgradeCount() + UPGRADES_AFTER_A_DEFEAT;
        return true;
    }
    // Everything below can wait, and is left alone during a fight or the tutorial.
    if (Hero().InBattle() || InTutorial())
        return false;
    if (_menus.ArrangeAllies())
        return true;
    if (const auto ability = UpgradePlan::Next(); ability && UpgradePlan::IsAffordable(*ability)) {
        _menus.Upgrade(*ability);
        return true;
    }
    if (const std::optional<Vec3> giver = GiverWithAQuest(NEARBY)) {
        _errands.Enter(*giver);
        return true;
    }
    // One trip home to a quest: a full bag is no reason to break off a hunt.
    if (CargoManager::CheckCargoMaxed() && _questsAtLastUnloading != FinishedQuestCount()) {
        // The count is stored only if the bag is no longer full, so a trip that did not empty it
        // is tried again. Once stored, a full bag is ignored until another quest is finished.
        if (_errands.GoHome() && !CargoManager::CheckCargoMaxed())
            _questsAtLastUnloading = FinishedQuestCount();
        return true;
    }

    const std::optional<Vec3> smithy = SmithyDoor();
    if (!smithy || DistanceTo(*smithy) > NEARBY)
        return false;
    // Eggs are hatched only when no weapon needs arranging, and both happen only within NEARBY of
    // the smithy's door.
    if (!Menus::WantsToArrangeWeapons())
        return _errands.HatchEgg();
    if (_errands.VisitSmithy())
        _menus.ArrangeWeapons();
    // The turn counts as used even when the visit did not succeed.
    return true;
}

bool Autoplayer::HeadForStage() {
    return _stage &&
           _errands.Hunt(NearestGroup([this](const EnemyData& monster) { return monster.ThemeId == _stage; }));
}

// Side quests come before an elite, and fill the time while a gate is shut.
bool Autoplayer::FollowQuests() {
    for (const auto& quest : OpenQuests(E_QuestType::Main)) {
        // A quest to kill one specific enemy a single time is taken to be an elite. It is still
        // pursued when no side quest can be.
        const bool facesElite =
            quest->Condition_Type() == E_GlobalEventType::Kill_SpecificEnemy && quest->Condition_Count() == 1;
        if ((facesElite && FollowSideQuests()) || Pursue(*quest))
            return true;
    }
    // In the tutorial only main quests are followed; afterwards, hunting for experience is the
    // last resort.
    return !InTutorial() && (FollowSideQuests() || GainExperience());
}

bool Autoplayer::FollowSideQuests() {
    // Stops at the first side quest that finds something to do.
    return std::ranges::any_of(OpenQuests(E_QuestType::Sub), [this](const auto& quest) { return Pursue(*quest); });
}

// Picks the errand that moves the quest's own condition forward. False means that nothing can be
// done for it now, and the caller goes on to another quest.
bool Autoplayer::Pursue(const QuestInstance& quest) {
    const int subject = quest.Condition_Param();
    switch (quest.Condition_Type()) {
        using enum E_GlobalEventType;
    case Collect_SpecificObject:
        return _errands.Gather(static_cast<E_StackableItemType>(subject),
                               quest.Condition_Count() - quest.Progression());
    case Build_SpecificBuilding:
        return _errands.Build(subject);
    case Build_Smithy: {
        const Smithy* smithy = Scene::FindComponent<Smithy>();
        return smithy && _errands.Build(smithy->ID());
    }
    case Kill:
        return GainExperience();
    case Kill_SpecificEnemy:
        return _errands.Hunt(NearestGroup([&](const EnemyData& monster) { return monster.id == subject; }));
    case Upgrade:
        return Train();
    case Ally_Get:
        // Balls that mostly break are made stronger before the hunt.
        if (const EnemySpawnGroup* group =
                NearestGroup([&](const EnemyData& monster) { return monster.id == subject; });
            group && CatchChance(*group->EnemyData()) < FAIR_CATCH_CHANCE && Train(E_AbilityType::MonsterBallPower))
            return true;
        return _errands.Catch(subject);
    case Ally_Equip:
        return _menus.ArrangeAllies();
    case GetTreasureBox:
        return _errands.FetchEgg();
    case OpenTreasureBox:
        // An egg that can be hatched comes first; a new one is fetched only outside the tutorial.
        return _errands.HatchEgg() || (!InTutorial() && _errands.FetchEgg());
    case Weapon_Get:
        // Without a soul stone the quest gives way to others instead of sending the hero to the
        // smithy.
        if (UserDataManager::GetStackableItemAmount(E_StackableItemType::Stackable_SoulStone2) == 0)
            return false;
        if (_errands.VisitSmithy())
            _menus.DrawWeapon();
        return true;
    default:
        // Elites fall in the course of the main quests.
        return false;
    }
}

bool Autoplayer::Train() {
    // The tutorial decides the ability itself, so the plan's own choice applies only afterwards.
    const std::optional<E_AbilityType> ability = InTutorial() ? UpgradePlan::AskedByTutorial() : UpgradePlan::Next();
    return ability && Train(*ability);
}

bool Autoplayer::Train(E_AbilityType ability) {
    const auto costs = UpgradePlan::CostsOf(ability);
    if (!costs)
        return false;
    if (UpgradePlan::IsAffordable(ability)) {
        _menus.Upgrade(ability);
        return true;
    }
    for (const UpgradePlan::Cost& cost : *costs)
        if (Owned(cost.kind) < cost.amount)
            return _errands.Gather(cost.kind, (cost.amount - Owned(cost.kind)) * UPGRADES_A_TRIP);
    // Away from the camp, the long way home is made with a full bag.
    const std::optional<Vec3> home = Home();
    // Owned covers each cost by now although IsAffordable said no, so going home is what remains.
    // Farther than 14 * 3 = 42 from home, a bag with room is first filled with the last resource
    // of the list.
    const bool worthFilling = home && DistanceTo(*home) > NEARBY * 3 && !CargoManager::CheckCargoMaxed();
    return (worthFilling && _errands.Gather(costs->back().kind, CargoManager::FreeRoom())) || _errands.GoHome();
}

bool Autoplayer::GainExperience() {
    // Groups are weighed by the account experience that their monsters drop.
    return _errands.Hunt(BestHuntingGround([](const EnemyData& monster) { return monster.DropAccountExpAmount; }));
}

} // namespace Drive
