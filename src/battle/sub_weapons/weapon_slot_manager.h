#pragma once

#include "characters/unit_fwd.h"
#include "engine/scene/component.h"
#include "foundation/ordered_map.h"
#include "save_data/status/weapon_status.h"

#include <memory>

namespace Tavrel::ArcadeWorld::Battle {

class Weapon;

// The ring of sub-weapons behind the hero: one flying model to each filled slot, kept in step with the collection. The
// models are scene roots, since each flies by itself; the ring only tells them their places.
class WeaponSlotManager final : public Component {
    DECLARE_COMPONENT(WeaponSlotManager, Component)

public:
    using StatusPtr = std::shared_ptr<WeaponStatus>;

    void Init(Player& tf_host);
    Player* HostPlayer() const { return _hostPlayer; }

    // These replace the model that the slot has.
    void EquipWeapon(int slotIndex, int id_acquire);
    void EquipWeapon(int slotIndex, const StatusPtr& status);
    void UnequipWeapon(int index, const StatusPtr& status = nullptr);

    void UpdateWeaponsAnchorPos();
    void ResetWeaponPosImmediately();

    void LateUpdate() override { UpdateWeaponsAnchorPos(); }
    void OnDestroy() override;

private:
    float _orderProp_Spread = 1; // the share of a full circle that the ring spans
    float _orderProp_Radius = 1;
    float _orderProp_OffsetZ = 0; // of its centre, along the hero's facing

    Ref<Player> _hostPlayer;
    Halvora::Util::OrderedMap<int, Ref<Weapon>> _equipModelList;
};

} // namespace Tavrel::ArcadeWorld::Battle

namespace Tavrel {
using ArcadeWorld::Battle::WeaponSlotManager;
} // namespace Tavrel
