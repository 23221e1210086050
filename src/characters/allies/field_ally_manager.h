#pragma once

#include "characters/allies/ally_owner.h"
#include "characters/unit_fwd.h"
#include "engine/core/event.h"
#include "foundation/behaviour_base.h"
#include "foundation/ordered_map.h"
#include "save_data/status/ally_status.h"

#include <vector>

namespace Tavrel::ArcadeWorld::Battle {

// Puts an Ally into the field for each filled slot of the collection, and keeps their anchors on a ring round the
// owner. The ring keeps its bearing in the world; only its offset follows the owner's facing.
class FieldAllyManager final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(FieldAllyManager, Halvora::Util::BehaviourBase)

public:
    static constexpr std::string_view ORIGIN_PATH = "ArcadeWorld/FieldAllyManager/FieldAllyManager";

    // After every equip and unequip, with all the field allies, fallen ones too.
    static inline Event<const std::vector<Ref<Ally>>&> OnFieldAllyChanged;

    // Made on first use, for the present scene. Null when its template is missing.
    static FieldAllyManager* Instance();

    void Init(IAllyOwner* owner);
    IAllyOwner* Owner() const { return _owner; }
    void SetOwner(IAllyOwner* owner) { _owner = owner; }

    void EquipAlly(int slotIndex, const AllyStatus* allyStatus);
    void UnequipAlly(int index, const AllyStatus* allyStatus = nullptr);

    void UpdateWeaponsAnchorPos();
    void ResetAlliesPosImmediately();
    // Heals those on their feet and revives the rest at their anchors.
    void ResponAllies();

    void Start() override;
    void LateUpdate() override { UpdateWeaponsAnchorPos(); }

private:
    void AnnounceAllies() const;

    static inline Ref<FieldAllyManager> _instance;

    float _orderProp_Spread = 1; // the share of the full circle that the ring takes
    float _orderProp_Radius = 1;
    float _orderProp_OffsetZ = 0;

    Ref<IAllyOwner> _owner;
    Halvora::Util::OrderedMap<int, Ref<Ally>> _equipAllyDict;
    std::vector<Vec3> _footings; // kept for the next frame's
};

} // namespace Tavrel::ArcadeWorld::Battle

namespace Tavrel {
using ArcadeWorld::Battle::FieldAllyManager;
} // namespace Tavrel
