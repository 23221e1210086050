/*
 * Lights a torch once enough enemies of its spawn group have died. Start listens for deaths; each
 * one sends a soul stone to the fire, and the stone's callback adds the kill. The kill that
 * reaches the goal switches the light on and the group off, unlocks the surroundings and scatters
 * the reward. There is no flag of its own for being lit: that is read from the light.
 */
#include "characters/purifying/stone_torch.h"

#include "characters/enemies/enemy.h"
#include "characters/enemies/enemy_spawn_group.h"
#include "characters/purifying/purify_light.h"
#include "common/sound/sound_manager.h"
#include "engine/scene/define_component.h"
#include "engine/ui/text.h"
#include "foundation/coroutine_util.h"
#include "statics/records/sound_data.h"
#include "world/buildings/building_base.h"
#include "world/items/stackable_item_helper.h"
#include "world/places/harvestable_object.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

using Halvora::Util::CoroutineUtil;

DEFINE_COMPONENT(StoneTorch, _purifyLight, _enemySpawnGroup, _FX_TorchFire, _canvas, _remainKillCountText,
                 _lockBuildings, _lockHarvestables, _goalKillCount, _rewardType, _rewardAmount, _rewardItemSpreadTimes,
                 _torchRadius, _isPuryfied)

void StoneTorch::Start() {
    // A torch with a part missing reports it and never subscribes, so deaths in its group do not
    // reach it.
    if (!IsWired()) {
        Validate();
        return;
    }
    UpdateKillCount();
    _FX_TorchFire->SetActive(false);
    // A PurifyLight counts as enabled by default. Left so, the torch would pass for lit and
    // AddKillCount would never light it.
    _purifyLight->SetIsEnable(false);
    _enemySpawnGroup->SetIsEnabled(true);
    _enemySpawnGroup->OnEnemyDead.Add(this, &StoneTorch::OnEnemyDead);
}

// Sets the count and its text but lights nothing, even at the goal; only AddKillCount does that.
void StoneTorch::SetCurKillCount(int count) {
    _curKillCount = count;
    UpdateKillCount();
}

void StoneTorch::OnEnemyDead(Enemy& enemy) {
    if (!IsWired())
        return;
    StackableItemHelper::InsertIntoPurchasePlace(E_StackableItemType::Stackable_SoulStone, 1, &enemy.GetTransform(),
                                                 &_FX_TorchFire->GetTransform(), [torch = Ref(this)](int) {
                                                     // The torch may be gone by the time the stone's
                                                     // callback runs, hence the Ref.
                                                     if (torch)
                                                         torch->AddKillCount(1);
                                                 });
}

void StoneTorch::AddKillCount(int amount) {
    SetCurKillCount(_curKillCount + amount);
    // Stones still on their way when the torch lights add to the count later; the check on the
    // light keeps them from setting off the reward again. With a goal of 10, the tenth lights it
    // and an eleventh is only counted.
    if (IsWired() && !_purifyLight->IsEnable() && _curKillCount >= _goalKillCount)
        PurifyAndTorchLight();
}

void StoneTorch::UpdateKillCount() {
    if (_remainKillCountText)
        _remainKillCountText->SetText(std::to_string(_goalKillCount - _curKillCount));
}

void StoneTorch::PurifyAndTorchLight() {
    if (!IsWired())
        return;
    // Switched on at radius 0, so that the circle is seen to grow.
    _purifyLight->SetRadius(0);
    // Enabling runs Init, which starts from the light's present target, here 0. With _torchRadius
    // set beforehand, the circle could open at full size.
    _purifyLight->SetIsEnable(true);
    _purifyLight->SetRadius(_torchRadius);

    _enemySpawnGroup->SetIsEnabled(false);
    _canvas->SetActive(false);
    _FX_TorchFire->SetActive(true);
    SoundManager::PlaySfx(Halvora::Statics::SoundData::AreaOpened);
    UnlockSurroundings();
    StartRoutine(CO_SpreadClearGolds());
}

void StoneTorch::UnlockSurroundings() {
    for (BuildingBase* building : _lockBuildings) {
        // A missing entry is reported and passed over, so that the rest are still unlocked.
        if (building)
            building->UnlockBuilding();
        else
            ReportProblem("one of its locked buildings is missing");
    }
    for (HarvestableObject* harvestable : _lockHarvestables) {
        if (harvestable)
            harvestable->SetIsEnable(true);
        else
            ReportProblem("one of its locked harvestables is missing");
    }
}

Routine StoneTorch::CO_SpreadClearGolds() {
    constexpr double DELAY_SECONDS = 0.8;
    constexpr double SECONDS_BETWEEN_PIECES = 0.05;
    constexpr float THROW_POWER = 2;

    co_await CoroutineUtil::WaitForSeconds(DELAY_SECONDS);
    // The fire is checked again after every wait, as it may have gone meanwhile. With 0 pieces the
    // body never runs, so the division below never meets a zero.
    for (int piece = 0; piece < _rewardItemSpreadTimes && _FX_TorchFire; ++piece) {
        // Whole numbers, and at least 1 apiece: 100 over 8 pieces gives 12 each, 3 over 5 gives 1
        // each.
        const int amount = std::max(_rewardAmount / _rewardItemSpreadTimes, 1);
        StackableItemHelper::SpitOutFromHarvestableObject(_rewardType, amount, 1,
                                                          _FX_TorchFire->GetTransform().Position(), false, THROW_POWER);
        co_await CoroutineUtil::WaitForSeconds(SECONDS_BETWEEN_PIECES);
    }
}

bool StoneTorch::IsLit() const {
    // An unwired torch counts as unlit, and its light is not touched.
    return IsWired() && _purifyLight->IsEnable();
}

bool StoneTorch::IsWired() const {
    return _purifyLight && _enemySpawnGroup && _FX_TorchFire && _canvas && _remainKillCountText;
}

void StoneTorch::Validate() const {
    if (!IsWired())
        ReportProblem("needs a light, a spawn group, a fire, a counter and the counter's text");
    if (_rewardType == E_StackableItemType::Stackable_Gold)
        ReportProblem("rewards gold, which the account ignores");
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
