/*
 * Keeps a group's members topped up to _maxSpawnCount against the wall clock. Co_SetUp waits for
 * loading, binds the table rows and the saved status, rebuilds the members that the status counts
 * and only then looks for spawns that are due. From there the alarm, a death and a pause all lead
 * to TryCreateEnemy, which spawns for as long as the stamp plus the cool-down has passed. The
 * member list decides whether there is room; the status carries the count and the stamp from one
 * run to the next. A matching quest brings one spawn forward.
 */
#include "characters/enemies/enemy_spawn_group.h"

#include "battle/battle_manager.h"
#include "characters/enemies/enemy.h"
#include "characters/player/player.h"
#include "common/extensions/transforms.h"
#include "common/extensions/vectors.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/input.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "foundation/build_setting.h"
#include "guidance/quests/quest_manager.h"
#include "statics/records/quest_data.h"
#include "statics/statics_helper.h"
#include "world/game_starter.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

using Halvora::Statics::StaticsHelper;

namespace {

void SetShown(GameObject* mark, bool shown) {
    if (mark)
        mark->SetActive(shown);
}

void SetSize(GameObject* mark, float radius) {
    if (mark)
        mark->GetTransform().SetLocalScale(Vec3(radius));
}

// A monster born inside a tree or over water could never finish a retreat.
Vec3 NearestFooting(Vec3 point) {
    constexpr float SEARCH_RADIUS = 3;
    // Falls back to the point itself when no footing lies within the radius, so a birth never
    // fails for lack of one.
    return Navigation::SamplePosition(point, SEARCH_RADIUS).value_or(point);
}

bool AsksFor(const Halvora::Statics::QuestData& quest, int enemyId) {
    const E_GlobalEventType goal = quest.Condition_Type_Enum;
    return quest.Quest_Type_Enum == E_QuestType::Main && quest.Condition_Param == enemyId &&
           (goal == E_GlobalEventType::Kill_SpecificEnemy || goal == E_GlobalEventType::Ally_Get);
}

} // namespace

DEFINE_COMPONENT(EnemySpawnGroup, _enemyOrigin, _enemyContainer, _rangeGuideSprite, _retreatRangeSprite,
                 _TMP_respawnCoolTime, _GO_focusArrow, _isEnabled, _maxSpawnCount, _boundaryDistance, _showRange,
                 _showLog)

void EnemySpawnGroup::SetPlayer(ForCharacter::Player* player) {
    _player = player;
}

void EnemySpawnGroup::SetEnemyCount(int count) {
    if (_status)
        _status->EnemyCount = count;
}

void EnemySpawnGroup::SetLastRespawnedTimeTick(std::int64_t tick) {
    if (_status)
        _status->LastRespawnedTimeTick = tick;
}

void EnemySpawnGroup::Validate() const {
    if (!_enemyOrigin || !_enemyContainer || _maxSpawnCount < 1)
        return ReportProblem("needs a monster, a container and room for a member");
    if (!StaticsHelper::GetEnemySpawnGroupData(GetGameObject().Name()))
        ReportProblem("is not named after a row of the spawn-group table");
    const auto* enemy = StaticsHelper::GetEnemyData(_enemyOrigin->GetGameObject().Name());
    if (!enemy || enemy->PoolCapacity < 1)
        ReportProblem("has a monster without a pool");
    // Births and strolls reach as far as _boundaryDistance; without a margin to the leash a
    // monster could be due to retreat from where it belongs.
    if (_boundaryDistance >= Enemy::RETREAT_DISTANCE())
        ReportProblem("reaches beyond the leash");
}

Routine EnemySpawnGroup::Co_SetUp() {
    co_await GameStarter::Co_WaitUntilLoaded();
    HideMarks();
    if (!BindRows())
        co_return ReportProblem("lacks its monster, its container or a row, and stays empty");

    _isInit = true;
    QuestManager::OnActiveQuestAdded.Add(this, &EnemySpawnGroup::CheckQuestType_And_CreateAtLeastOneEnemy);
    _respawnTimer.AddAlarmListener(this, &EnemySpawnGroup::TryCreateEnemy);
    // The saved members come first: TryCreateEnemy counts the list, so with an empty one it would
    // spawn and move the stamp for places that are already taken.
    RestoreMembers();
    TryCreateEnemy();
}

void EnemySpawnGroup::HideMarks() {
    SetShown(_GO_focusArrow, false);
    if (_TMP_respawnCoolTime)
        _TMP_respawnCoolTime->SetObjectActive(false);
    HideRangeSprite();
    SetSize(_retreatRangeSprite, Enemy::RETREAT_DISTANCE());
    HideRetreatRange();
}

bool EnemySpawnGroup::BindRows() {
    if (!_enemyOrigin || !_enemyContainer)
        return false;
    _enemyData = StaticsHelper::GetEnemyData(_enemyOrigin->GetGameObject().Name());
    // This call is what fills _data and _status, so without a monster row both stay null and the
    // group is refused.
    if (_enemyData)
        WorldManager::RegistEnemySpawner(GetGameObject().Name(), *this, _data, _status);
    _showsRespawnCoolTime = ShowRespawnCoolTime();
    return _data && _status;
}

void EnemySpawnGroup::RestoreMembers() {
    Common::Exrensions::DeleteChildren(*_enemyContainer);
    // A saved count of 5 with a _maxSpawnCount of 3 restores 3. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow.
    SetEnemyCount(std::clamp(EnemyCount(), 0, std::max(_maxSpawnCount, 0)));
    // After the clock has been set back, nothing would come until it had caught up.
    if (LastRespawnedTimeTick() > WallClock::NowTicks())
        SetLastRespawnedTimeTick(WallClock::NowTicks());
    // CreateEnemy clears _isInit when the pool gives nothing, which ends a loop that would
    // otherwise never finish.
    while (_isInit && MemberCount() < EnemyCount())
        CreateEnemy();
}

void EnemySpawnGroup::Update() {
    if (!_isInit || !_isEnabled)
        return;
    _respawnTimer.ElapsedTime(Time::DeltaTime());
    UpdateRespawnRemainTime();
    if (Halvora::BuildTools::BuildSetting::IS_DEV() && Input::WasKeyPressed(Key::V)) {
        SetLastRespawnedTimeTick(0);
        TryCreateEnemy();
    }
}

void EnemySpawnGroup::OnApplicationPause(bool paused) {
    if (paused)
        TryCreateEnemy();
}

std::int64_t EnemySpawnGroup::NextDueTick() const {
    return WallClock::AddSeconds(LastRespawnedTimeTick(), RespawnCoolTime());
}

// Never below zero: the clock may have passed the due time since it was read, and a negative countdown would never
// ring.
float EnemySpawnGroup::SecondsUntilDue() const {
    return std::max(static_cast<float>(WallClock::SecondsBetween(WallClock::NowTicks(), NextDueTick())), 0.0F);
}

void EnemySpawnGroup::TryCreateEnemy() {
    if (!_isInit)
        return;
    const int before = MemberCount();
    // With a cool-down of 60 s, a stamp 150 s old and three free places, the first spawn moves the
    // stamp to 90 s ago and the second to 30 s ago. The third is not due yet, so the loop ends and
    // the countdown is set to 30 s.
    while (!IsFull() && NextDueTick() <= WallClock::NowTicks())
        if (!SpawnNextDue())
            return;

    // A full group needs no countdown, as _OnEnemyDead calls this method again once a place is
    // free.
    if (IsFull())
        _respawnTimer.Stop();
    else
        _respawnTimer.StartTimer(SecondsUntilDue());
    TraceCheck(MemberCount() > before);
}

void EnemySpawnGroup::TraceCheck(bool spawned) const {
    if (!_showLog)
        return;
    if (!spawned)
        return TestLogError("{}", IsFull() ? "1" : "2");
    if (IsFull()) {
        TestLogError("소환 명수가 최대치면 즉시 멈춤.");
        return TestLogError("3-2");
    }
    TestLogError("최대한 소환했는데도 아직 소환할 마리수가 남았고, 소환대기시간이 충분하지 않게 남았으면 타이머 돌림.");
    TestLogError("curEnemyCount={0}, _maxSpawnCount={1}", MemberCount(), _maxSpawnCount);
    TestLogError("StartTimer:{0}", SecondsUntilDue());
    TestLogError("3");
}

// Borrows the next spawn from the future: the stamp moves to a due time that may still lie ahead,
// so the member after it waits longer. With 20 s left of a 60 s cool-down, the new countdown is 80
// s. Room is not checked here but by CheckQuestType_And_CreateAtLeastOneEnemy.
void EnemySpawnGroup::CreateEnemyAndUpdateStatus(bool /*isForce*/) {
    if (!SpawnNextDue())
        return;
    // The group may have been due before the quest came, as after time away: the alarm then rings at once.
    const float seconds = SecondsUntilDue();
    _respawnTimer.StartTimer(seconds);
    TestLogError("StartTimer:{0}", seconds);
    if (IsFull())
        _respawnTimer.Stop();
}

// The stamp is the due time rather than the present, so that an absence makes up for every spawn that it missed.
bool EnemySpawnGroup::SpawnNextDue() {
    if (!CreateEnemy())
        return false;
    SetEnemyCount(MemberCount());
    SetLastRespawnedTimeTick(NextDueTick());
    return true;
}

bool EnemySpawnGroup::CreateEnemy() {
    if (!_isInit)
        return false;
    Enemy* enemy = BattleManager::CreateEnemy(_enemyData->key);
    if (!enemy) {
        // Update, both spawn loops and the quest check test this flag, so one failure keeps the
        // group from asking the pool again.
        _isInit = false;
        ReportProblem("gets no monster from the pool, and gives up");
        return false;
    }

    enemy->GetTransform().SetParent(_enemyContainer);
    _enemyList.emplace_back(enemy);
    const Vec3 centre = GetTransform().Position();
    const Vec3 birthPos = NearestFooting(centre + RandomPointInCircle());
    // Local and world positions differ just by the centre, because the container is neither turned
    // nor scaled: a group at x 10 and a birth at x 12 give a local x of 2.
    enemy->ForceMove_LocalPos(birthPos - centre);
    enemy->SetBirthPos(birthPos);
    enemy->ParentSpawnGroupPos = centre;
    enemy->HostEnemySpawnGroup = this;
    enemy->WanderRadius = _boundaryDistance;
    enemy->OnEnemyDeadEvent.Add(this, &EnemySpawnGroup::_OnEnemyDead);
    if (ShowLvText())
        enemy->ShowLvText(EnemyLevel());
    else
        enemy->HideLvText();
    ++_summonIndex;
    return true;
}

Vec3 EnemySpawnGroup::RandomPointInCircle() const {
    const float degrees = Random::Range(0.0F, 360.0F);
    // The distance is drawn evenly along the radius, not over the area, so births crowd towards
    // the centre: about half fall within half of _boundaryDistance, which is a quarter of the
    // circle.
    return Common::Exrensions::RotateYAxis(VEC_RIGHT * Random::Range(0.0F, _boundaryDistance), degrees);
}

void EnemySpawnGroup::_OnEnemyDead(Enemy& enemy) {
    TestLogError("OnDeadEnemy");
    // A pooled monster may be born into this group again; a listener left on it would then handle
    // one death twice.
    enemy.OnEnemyDeadEvent.Remove(this, &EnemySpawnGroup::_OnEnemyDead);
    // The count is refreshed only further down, so it still includes the fallen one. In a full
    // group the cool-down starts with this death; in a group that already had a gap it is running,
    // and the stamp must stay.
    if (EnemyCount() == _maxSpawnCount) {
        TestLogError("다 차있는 상태에서 한마리 잡았으면 지금부터 쿨타임 돌린다.");
        SetLastRespawnedTimeTick(WallClock::NowTicks());
    }
    std::erase(_enemyList, &enemy);
    OnEnemyDead.Raise(enemy);
    SetEnemyCount(MemberCount());
    TryCreateEnemy();
}

void EnemySpawnGroup::CheckQuestType_And_CreateAtLeastOneEnemy(const Quest::QuestInstance& questInstance) {
    const auto& quest = questInstance.Data();
    // The test of _isInit comes first because _enemyData may be null until the group is set up.
    if (_isInit && !IsFull() && AsksFor(quest, _enemyData->id))
        CreateEnemyAndUpdateStatus(false);
}

// Works without Co_SetUp, straight from _enemyOrigin. The copies enter neither the member list nor
// the status, and RestoreMembers deletes them.
void EnemySpawnGroup::CreateSampleEnemies() {
    if (!_enemyOrigin || !_enemyContainer)
        return;
    Common::Exrensions::DeleteChildren(*_enemyContainer);
    for (int made = 0; made < _maxSpawnCount; ++made) {
        Enemy& sample = Instantiate(*_enemyOrigin, _enemyContainer.Get());
        sample.GetTransform().SetLocalPosition(RandomPointInCircle());
        sample.SetLookVector({Random::Range(-1.0F, 1.0F), 0, Random::Range(-1.0F, 1.0F)});
    }
}

void EnemySpawnGroup::UpdateRespawnRemainTime() {
    constexpr int MINUTE = 60;
    if (!_showsRespawnCoolTime || !_TMP_respawnCoolTime)
        return;
    const bool counting = !_respawnTimer.TimeOver();
    if (_TMP_respawnCoolTime->IsObjectActive() != counting)
        _TMP_respawnCoolTime->SetObjectActive(counting);

    // A clock that was set far back must not overflow the count.
    const int seconds = static_cast<int>(std::min(_respawnTimer.RemainTime(), 1e9F));
    // The text is rebuilt only when the whole second changes: 75.9 s and 75.1 s both read 01 : 15.
    if (counting && std::exchange(_shownSeconds, seconds) != seconds)
        _TMP_respawnCoolTime->SetText(fmt::format("NEXT ELITE:\n{:02} : {:02}", seconds / MINUTE, seconds % MINUTE));
}

void EnemySpawnGroup::ShowFocusFX() {
    // Switching it off first lets an arrow that is already shown start afresh.
    SetShown(_GO_focusArrow, false);
    SetShown(_GO_focusArrow, true);
}

void EnemySpawnGroup::ShowRetreatRange() {
    SetShown(_retreatRangeSprite, true);
}

void EnemySpawnGroup::HideRetreatRange() {
    SetShown(_retreatRangeSprite, false);
}

void EnemySpawnGroup::UpdateRangeSprite() {
    SetShown(_rangeGuideSprite, _showRange);
    SetSize(_rangeGuideSprite, _boundaryDistance);
}

void EnemySpawnGroup::HideRangeSprite() {
    SetShown(_rangeGuideSprite, false);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
