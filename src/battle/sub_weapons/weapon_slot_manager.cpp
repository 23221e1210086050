/*
 * Keeps one weapon model per equipped slot and gives each a place on a ring around a centre near
 * the hero. Set-up builds models for what is already equipped, then listens for changes, which
 * arrive at the same equip and unequip code. Places are worked out again every LateUpdate, but
 * only as anchors; a model is moved onto its anchor directly just when it is created or when the
 * whole ring is reset. Destroying the manager destroys its models too.
 */
#include "battle/sub_weapons/weapon_slot_manager.h"

#include "battle/ring_angle.h"
#include "battle/sub_weapons/weapon.h"
#include "characters/player/player.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/statics_helper.h"

namespace Tavrel::ArcadeWorld::Battle {

namespace {

Weapon* CreateModel(int weaponId) {
    const auto* row = Halvora::Statics::StaticsHelper::GetWeaponData(weaponId);
    if (!row)
        return nullptr;
    const std::string path = "ArcadeWorld/Weapon/" + row->Prefab;
    const auto* origin = Templates::TryLoad<Weapon>(path);
    if (!origin)
        Log::Error("무기 프리펩이 없습니다. 경로:{}", path);
    return origin ? &Instantiate(*origin) : nullptr;
}

void PutAtAnchor(Weapon& model) {
    model.GetTransform().SetPosition(model.AnchorPos());
    model.GetTransform().SetRotation(model.AnchorQuaternion());
}

} // namespace

DEFINE_COMPONENT(WeaponSlotManager, _orderProp_Spread, _orderProp_Radius, _orderProp_OffsetZ)

void WeaponSlotManager::Init(Player& tf_host) {
    _hostPlayer = &tf_host;
    for (const auto& [slot, weaponId] : WeaponManager::EquipingWeaponId_SubList())
        EquipWeapon(slot, weaponId);
    // EquipWeapon has two forms, so a lambda picks the one that takes a status.
    WeaponManager::OnEquipSubWeapon.Add(this, [this](int slot, const StatusPtr& status) { EquipWeapon(slot, status); });
    WeaponManager::OnUnequipSubWeapon.Add(this, &WeaponSlotManager::UnequipWeapon);
}

void WeaponSlotManager::EquipWeapon(int slotIndex, int id_acquire) {
    EquipWeapon(slotIndex, WeaponManager::GetWeaponStatus_ByWeaponId(id_acquire));
}

void WeaponSlotManager::EquipWeapon(int slotIndex, const StatusPtr& status) {
    // The old model goes first, so a status that is null or a model that cannot be made leaves the
    // slot empty.
    UnequipWeapon(slotIndex);
    if (!status) {
        Log::Error("[WeaponSlotManager.EquipWeapon] The weapon in slot {} is not owned.", slotIndex);
        return;
    }
    Weapon* model = CreateModel(status->ID_Weapon);
    if (!model)
        return;
    model->Init(status->ID_Weapon, status, _hostPlayer, true);
    _equipModelList[slotIndex] = model;
    // The new model has to be in the list by now, since the angles depend on how many there are.
    // Only then does its anchor exist for the line below; the other models merely receive new
    // anchors.
    UpdateWeaponsAnchorPos();
    PutAtAnchor(*model);
}

// Also called for slots without a model, so the index need not be in the list.
void WeaponSlotManager::UnequipWeapon(int index, const StatusPtr& /*status*/) {
    if (const Ref<Weapon> model = _equipModelList.ValueOr(index))
        Destroy(&model->GetGameObject());
    _equipModelList.erase(index);
}

void WeaponSlotManager::UpdateWeaponsAnchorPos() {
    if (_equipModelList.empty() || !_hostPlayer)
        return;
    const Vec3 forward = _hostPlayer->GetTransform().Forward();
    const Vec3 center = _hostPlayer->Position() + forward * _orderProp_OffsetZ;
    std::size_t index = 0;
    for (const auto& [slot, model] : _equipModelList) {
        // The index moves on before the check for a missing model, so a gap keeps its place and
        // the others do not shift.
        const float angle = RingAngle(index++, _equipModelList.size(), _orderProp_Spread);
        if (!model)
            continue;
        // Turns the hero's forward about the vertical axis and steps out by the radius: with
        // offset 0 and radius 1, an angle of 0 is one unit in front of the hero and 180 one unit
        // behind.
        const Vec3 place = center + AngleAxis(angle, VEC_UP) * forward * _orderProp_Radius;
        model->SetAnchorPos({place.x, Weapon::WEAPON_HEIGHT, place.z});
        model->SetAnchorQuaternion(LookRotation(forward));
    }
}

void WeaponSlotManager::ResetWeaponPosImmediately() {
    UpdateWeaponsAnchorPos();
    for (const auto& [slot, model] : _equipModelList)
        if (model)
            PutAtAnchor(*model);
}

void WeaponSlotManager::OnDestroy() {
    // Each pass erases the first slot, so the loop has to fetch the beginning anew. The key is
    // passed by value and outlives its entry.
    while (!_equipModelList.empty())
        UnequipWeapon(_equipModelList.begin()->first);
}

} // namespace Tavrel::ArcadeWorld::Battle
