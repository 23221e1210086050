/*
 * Runs one nest, which alternates between a standing egg and a countdown. Co_Init waits for the
 * game to load and for a smithy, then registers with ChestManager to obtain _data and _status;
 * until it sets _isInit, Update and OnApplicationPause do nothing. After that the status decides:
 * CreateChest places the egg, and WaitChestRespawn arms the timer. Respawns and pick-ups are
 * requested from ChestManager, and the nest reads the status again afterwards.
 */
#include "progression/chests/chest_spawner.h"

#include "common/saturating.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/input.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "foundation/build_setting.h"
#include "guidance/global_event_manager.h"
#include "progression/chests/chest_manager.h"
#include "statics/data_base.h"
#include "statics/records/chest_data.h"
#include "world/game_starter.h"

#include <fmt/format.h>

#include <iterator>

namespace Tavrel::Chest {

using Halvora::BuildTools::BuildSetting;
using Halvora::Statics::ChestData;
using Halvora::Statics::DataBase;

namespace {

constexpr float NOTICE_SECONDS = 2;
constexpr int SECONDS_PER_MINUTE = 60;

} // namespace

DEFINE_COMPONENT(ChestSpawner, _chestSpawnPoint, _TMP_respawnCoolTime, _TMP_NoticeText)

Routine ChestSpawner::Co_Init() {
    _chestSpawnerKey = GetGameObject().Name();
    _respawnTimer.AddAlarmListener(this, &ChestSpawner::TryRespawnChest);
    _noticeTextTimer.SetAlarmTime(NOTICE_SECONDS);
    _noticeTextTimer.AddAlarmListener(this, &ChestSpawner::HideNoticeText);
    // Whatever the scene holds under the spawn point is removed, to leave the place to the egg
    // from CreateChest.
    if (Transform* spawnPoint = Linked(_chestSpawnPoint, "_chestSpawnPoint"))
        for (GameObject* child : spawnPoint->GetGameObject().Children())
            Destroy(child);
    // Both labels are hidden before the first wait, which may last until the player builds a
    // smithy.
    ShowCountdown(false);
    HideNoticeText();

    co_await GameStarter::Co_WaitUntilLoaded();
    while (GlobalEventManager::GetEventCount(E_GlobalEventType::Build_Smithy) <= 0)
        co_await NextFrame();

    // Fills in _data and _status, which are null until now. Without a row the routine ends with
    // _isInit still false, and the nest stays idle.
    ChestManager::RegistChestSpawner(_chestSpawnerKey, _data, _status);
    if (!_data)
        co_return;
    if (_data->ChestRespawnOrderList().empty()) {
        ReportProblem("its respawn order is empty");
        co_return;
    }
    if (IsChestSpawned())
        CreateChest();
    else
        WaitChestRespawn();
    // Set last, so that Update cannot tick the timers before the first egg or countdown is in
    // place.
    _isInit = true;
}

void ChestSpawner::Update() {
    if (!_isInit)
        return;
    // The alarm may ring inside ElapsedTime and create the egg there and then.
    if (!IsChestSpawned()) {
        _respawnTimer.ElapsedTime(Time::DeltaTime());
        UpdateCoolTimeTMP();
    }
    // Runs in both states, because a refused pick-up shows its notice while the egg is still
    // standing.
    _noticeTextTimer.ElapsedTime(Time::DeltaTime());

    if (Input::WasKeyPressed(Engine::Key::C) && BuildSetting::IS_DEV() && !IsChestSpawned()) {
        // A finish time of 0 lies before now, so by the test in WaitChestRespawn the wait is over.
        _status->RespawnFinishTimeTick = 0;
        TryRespawnChest();
    }
}

void ChestSpawner::OnApplicationPause(bool paused) {
    // The timer counts frame time, so after a pause it is armed again from the wall clock.
    if (!paused && _isInit)
        WaitChestRespawn();
}

void ChestSpawner::CreateChest() {
    if (!IsChestSpawned()) {
        Log::Error("[ChestSpawner.CreateChest] 데이터에는 상자가 생성되지 않았는데 CreateChest가 불렸습니다!");
        return WaitChestRespawn();
    }
    ShowCountdown(false);
    const ChestData* chest = ChestData::Get(_status->SpawnedChestID);
    _egg = chest
               ? dynamic_cast<FieldChest*>(EdibleItemBase::CreateItem(E_EdibleItemType::FieldChest, chest->PrefabName))
               : nullptr;
    // Null for an unknown chest id and also for a prefab that is not a FieldChest, so one test
    // covers both.
    if (!_egg)
        return;

    _egg->OnEatItem.Add(this, &ChestSpawner::TryPickUpChest);
    _egg->OnEatFailed.Add(this, &ChestSpawner::PickFailedChest);
    Transform& pose = _egg->GetTransform();
    pose.SetParent(_chestSpawnPoint, false);
    // The local pose is reset so that the egg sits exactly on the spawn point.
    pose.SetLocalPosition(VEC_ZERO);
    pose.SetLocalRotation(QUAT_IDENTITY);
    pose.SetLocalScale(VEC_ONE);
    Log::Info("상자 생성! : {0}, Chest={1}, nextIndex={2}", _chestSpawnerKey, chest->id, NextChestIndex());
}

void ChestSpawner::WaitChestRespawn() {
    if (IsChestSpawned())
        return;
    const std::int64_t now = WallClock::NowTicks();
    if (RespawnFinishTimeTick() < now) {
        Log::Info("[ChestSpawner.WaitChestRespawn] FinishTime 이 Now 보다 이전입니다! : FinishTime={0}, NowTime={1}",
                  RespawnFinishTimeTick(), now);
        // Asks ChestManager directly. TryRespawnChest falls back to this method, so calling it
        // here would recurse without end while the manager refuses an overdue egg.
        if (ChestManager::TryRespawnChest(ID()))
            CreateChest();
        return;
    }
    _respawnTimer.StartTimer(static_cast<float>(WallClock::SecondsBetween(now, RespawnFinishTimeTick())));
    ShowCountdown(true);
    UpdateCoolTimeTMP();
}

// Called when the countdown ends. If the manager refuses and the finish time is still ahead,
// WaitChestRespawn arms the timer with the rest.
void ChestSpawner::TryRespawnChest() {
    if (ChestManager::TryRespawnChest(ID()))
        CreateChest();
    else
        WaitChestRespawn();
}

void ChestSpawner::TryPickUpChest() {
    // The egg may be dropped and picked up again elsewhere, which is no longer this nest's business.
    if (FieldChest* egg = std::exchange(_egg, nullptr)) {
        egg->OnEatItem.RemoveAll(this);
        egg->OnEatFailed.RemoveAll(this);
    }
    ChestManager::TryPickUpChest(ID());
    // Must follow the pick-up, as it returns at once while the status still says that an egg is
    // there.
    WaitChestRespawn();
}

void ChestSpawner::PickFailedChest(E_ChestEatFailError error) {
    if (error == E_ChestEatFailError::Error_FullSmithyChestSlot)
        ShowNoticeText("Egg Incubator Slot is Full!");
    else if (error == E_ChestEatFailError::Error_AlreadyCarringChest)
        ShowNoticeText("Alread Have an Egg!");
}

void ChestSpawner::UpdateCoolTimeTMP() {
    const int seconds = Saturate(static_cast<std::int64_t>(_respawnTimer.RemainTime()));
    if (std::exchange(_shownSeconds, seconds) == seconds || !_TMP_respawnCoolTime)
        return;
    // Written where it stands, as the countdown changes every second.
    fmt::basic_memory_buffer<char, 32> text;
    // 125 seconds read "02 : 05" under the heading, 17 characters that fit the inline buffer.
    // Minutes do not roll over into hours: 3700 seconds read "61 : 40".
    fmt::format_to(std::back_inserter(text), "NEXT EGG:\n{0:02} : {1:02}", seconds / SECONDS_PER_MINUTE,
                   seconds % SECONDS_PER_MINUTE);
    _TMP_respawnCoolTime->SetText({text.data(), text.size()});
}

void ChestSpawner::ShowNoticeText(std::string_view text) {
    if (Text* notice = Linked(_TMP_NoticeText, "_TMP_NoticeText")) {
        notice->SetText(text);
        notice->SetObjectActive(true);
    }
    // Restarted for each notice, so a second one does not vanish on the time of the first.
    _noticeTextTimer.ReStartTimer();
}

void ChestSpawner::HideNoticeText() {
    if (Text* notice = Linked(_TMP_NoticeText, "_TMP_NoticeText"))
        notice->SetObjectActive(false);
}

void ChestSpawner::ShowCountdown(bool shown) {
    if (Text* countdown = Linked(_TMP_respawnCoolTime, "_TMP_respawnCoolTime"))
        countdown->SetObjectActive(shown);
}

void ChestSpawner::Validate() const {
    if (!_chestSpawnPoint || !_TMP_respawnCoolTime || !_TMP_NoticeText)
        ReportProblem("it needs a spawn point, a countdown and a notice");
    // Looked up by object name, since _data is filled only on registration.
    const auto* nest = DataBase::Get<ChestSpawnerData>(GetGameObject().Name());
    if (!nest || nest->ChestRespawnOrderList().empty())
        return ReportProblem("its name is not the key of a nest that lays eggs");
    for (const int chestID : nest->ChestRespawnOrderList())
        if (const ChestData* chest = ChestData::Get(chestID))
            Templates::Load(std::string(EdibleItemBase::PATH_PREFAB) + chest->PrefabName);
}

} // namespace Tavrel::Chest
