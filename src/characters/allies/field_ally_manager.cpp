/*
 * Keeps one field ally for each equipped slot and gives each a place on a ring round the owner.
 * Init fills the slots that are already equipped and then listens for later changes. The anchors
 * are worked out again in every LateUpdate, and a straight walk from the owner turns each into a
 * footing that can be reached. The ally states walk to these footings, while equipping, resetting
 * and reviving put allies there at once.
 */
#include "characters/allies/field_ally_manager.h"

#include "battle/ring_angle.h"
#include "characters/allies/ally.h"
#include "common/kept_instance.h"
#include "engine/core/log.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "progression/allies/ally_manager.h"

namespace Tavrel::ArcadeWorld::Battle {
DEFINE_COMPONENT(FieldAllyManager, _orderProp_Spread, _orderProp_Radius, _orderProp_OffsetZ)

FieldAllyManager* FieldAllyManager::Instance() {
    if (!_instance)
        if (const auto* origin = Templates::Load<FieldAllyManager>(ORIGIN_PATH))
            _instance = &Instantiate(*origin);
    return _instance;
}

void FieldAllyManager::Start() {
    if (IsSurplusCopy(*this, _instance, "FieldAllyManager"))
        Destroy(&GetGameObject());
}

void FieldAllyManager::Init(IAllyOwner* owner) {
    if (!owner)
        return Log::Error("[Init - Init] owner 가 널입니다!");
    _owner = owner;
    GetTransform().SetParent(&owner->GetRootTransform());

    // Filled by hand before subscribing, because the events tell only of later changes.
    for (const auto& [slotIndex, allyId] : AllyManager::EquipingAllyId_List())
        EquipAlly(slotIndex, AllyManager::GetAllyStatus_AtEquipSlot(slotIndex).get());
    AllyManager::OnEquipAlly.Add(this,
                                 [this](int slotIndex, const auto& status) { EquipAlly(slotIndex, status.get()); });
    AllyManager::OnUnequipAlly.Add(this,
                                   [this](int slotIndex, const auto& status) { UnequipAlly(slotIndex, status.get()); });
}

void FieldAllyManager::EquipAlly(int slotIndex, const AllyStatus* allyStatus) {
    // Comes before the checks, so a slot whose new ally cannot be made ends up empty rather than
    // keeping the old one. Replacing an ally raises OnFieldAllyChanged twice, once without the old
    // ally and once with the new.
    UnequipAlly(slotIndex);
    if (!allyStatus)
        return Log::Error("[FieldAllyManager - EquipAlly] Slot {} holds an ally that is not owned.", slotIndex);
    const auto* data = Halvora::Statics::AllyData::Get(allyStatus->ID_Ally);
    if (!data)
        return;
    const std::string path = "ArcadeWorld/Ally/" + data->key;
    const Ally* origin = Templates::TryLoad<Ally>(path);
    if (!origin)
        return Log::Error("동료 프리펩이 없습니다. 경로:{}", path);

    Ally& ally = Instantiate(*origin);
    ally.Init(data, _owner);
    _equipAllyDict[slotIndex] = &ally;
    // The footing is computed only for allies in the dictionary, so the ally must be entered first
    // and moved afterwards. The other allies' anchors shift too, as the ring is now shared by one
    // more.
    UpdateWeaponsAnchorPos();
    ally.ForceMove(ally.AnchorFooting());
    AnnounceAllies();
}

void FieldAllyManager::UnequipAlly(int index, const AllyStatus* /*allyStatus*/) {
    // Read before the erase, which removes the entry. An empty slot ends at the next check, with
    // nothing released or announced.
    Ally* ally = _equipAllyDict.ValueOr(index);
    if (!_equipAllyDict.erase(index))
        return;
    if (ally)
        ally->Release();
    AnnounceAllies();
}

void FieldAllyManager::AnnounceAllies() const {
    std::vector<Ref<Ally>> allies;
    for (const auto& [slotIndex, ally] : _equipAllyDict)
        allies.push_back(ally);
    OnFieldAllyChanged.Raise(allies);
}

void FieldAllyManager::UpdateWeaponsAnchorPos() {
    if (_equipAllyDict.empty() || !_owner)
        return;
    const Transform& root = _owner->GetRootTransform();
    // With an offset of 1 and a radius of 2, the centre lies 1 in front of the owner, and an angle
    // of 0 puts the anchor 2 from there along the world's forward axis, whichever way the owner
    // faces.
    const Vec3 centre = root.Position() + root.Forward() * _orderProp_OffsetZ;
    std::size_t index = 0;
    for (const auto& [slotIndex, ally] : _equipAllyDict) {
        // The index also advances past an entry whose ally is gone, so the others keep their
        // angles.
        const float angle = RingAngle(index++, _equipAllyDict.size(), _orderProp_Spread);
        if (ally)
            ally->SetAnchorPos(centre + AngleAxis(angle, VEC_UP) * VEC_FORWARD * _orderProp_Radius);
    }
    // An ally could never arrive at an anchor in a wall or over water, and one put behind a fence could never come
    // back.
    _footings.clear();
    for (const auto& [slotIndex, ally] : _equipAllyDict)
        if (ally)
            _footings.push_back(ally->AnchorPos());
    // Replaces each anchor in the list with the point reached, in the same order. The loops before
    // and after must skip the same entries, or allies would get each other's footings.
    Navigation::WalkStraightToEach(root.Position(), _footings);
    auto footing = _footings.begin();
    for (const auto& [slotIndex, ally] : _equipAllyDict) {
        if (!ally)
            continue;
        ally->SetAnchorFooting(*footing++);
        ally->SetAnchorQuaternion(LookRotation(root.Forward()));
    }
}

void FieldAllyManager::ResetAlliesPosImmediately() {
    // The owner may have moved since the last LateUpdate, so the footings are renewed before
    // anyone is put on them.
    UpdateWeaponsAnchorPos();
    for (const auto& [slotIndex, ally] : _equipAllyDict)
        if (ally && ally->IsAlive())
            ally->ForceMove(ally->AnchorFooting());
}

void FieldAllyManager::ResponAllies() {
    for (const auto& [slotIndex, ally] : _equipAllyDict) {
        if (ally && ally->IsAlive()) {
            ally->RefillFullHp();
        } else if (ally) {
            // Brought to life before the move. The footing is the one last computed, as this
            // method does not renew it.
            ally->ResetAndAlive();
            ally->ForceMove(ally->AnchorFooting());
        }
    }
}

} // namespace Tavrel::ArcadeWorld::Battle
