/*
 * Decides whether an egg may be picked up and packs the data its carrier needs. On refusal
 * CheckEdible raises OnEatFailed with the reason, which ChestSpawner turns into a notice.
 */
#include "progression/chests/field_chest.h"

#include "characters/player/player.h"
#include "engine/scene/define_component.h"
#include "progression/chests/chest_manager.h"
#include "statics/data_base.h"
#include "statics/records/chest_data.h"
#include "world/world_manager.h"

namespace Tavrel::Chest {

using Halvora::Statics::ChestData;
using Halvora::Statics::DataBase;

DEFINE_COMPONENT(FieldChest, _chestID, _tf_ChestModel)

std::unique_ptr<EdibleItemParam> FieldChest::ItemParam() {
    auto param = std::make_unique<FieldChestParam>();
    param->ChestID = _chestID;
    param->EdibleItemMono = this;
    return param;
}

bool FieldChest::CheckEdible() {
    const Player* player = WorldManager::Player();
    // Carrying is tested first, so a hero with an egg in hand and full slots is told about the egg
    // alone.
    if (player && player->IsCarryingChest())
        OnEatFailed.Raise(E_ChestEatFailError::Error_AlreadyCarringChest);
    else if (ChestManager::IsFullSlot())
        OnEatFailed.Raise(E_ChestEatFailError::Error_FullSmithyChestSlot);
    else
        return true;
    PlayUneatableAnim();
    return false;
}

void FieldChest::Validate() const {
    EdibleItemBase::Validate();
    const auto* chest = DataBase::Get<ChestData>(_chestID);
    // ChestSpawner creates the egg by PrefabName while ItemParam reports _chestID, so the two must
    // name the same chest.
    if (!chest || chest->PrefabName != GetGameObject().Name())
        ReportProblem("_chestID is not the id of the chest whose PrefabName names this template");
}

} // namespace Tavrel::Chest
