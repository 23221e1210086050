/*
 * Creates a pickup from its prefab, throws it in an arc and lets the collector eat it on contact.
 * The collector is static, so all items share the same one. A thrown item is not interactable
 * until its flight calls back. On contact the subclass hooks run around the hand-over, in the
 * order CheckEdible, EatTask, EatItem, the event, AfterEatTask.
 */
#include "world/items/edible_item_base.h"

#include "common/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "world/items/item_flight.h"
#include "world/items/stackable_item_pool.h"

namespace Tavrel::ArcadeWorld::Interaction {

using Stackable::ItemFlight;

namespace {

constexpr int ANIM_HASH_UNEATABLE = Animator::Hash("Uneatable");
constexpr float MIN_THROW_DISTANCE = 0.8F;
constexpr float MAX_THROW_DISTANCE = 1.5F;

} // namespace

DEFINE_COMPONENT(EdibleItemBase, _col, _animator, _itemType, _interactable)

EdibleItemBase* EdibleItemBase::CreateItem(E_EdibleItemType /*type*/, std::string_view prefabName) {
    // The name alone picks the template; the type argument is not read, and EatItem later gets the
    // item's own _itemType. PATH_PREFAB ends in a slash, so the name needs none.
    const std::string path = fmt::format("{}{}", PATH_PREFAB, prefabName);
    const auto* origin = Templates::TryLoad<EdibleItemBase>(path);
    if (!origin) {
        Log::Error("리소스가 없습니다! : {}", path);
        return nullptr;
    }
    return &Instantiate(*origin);
}

void EdibleItemBase::CreateAndSpitOutEdibleItem(E_EdibleItemType type, std::string_view prefabName, Vec3 startPos) {
    if (EdibleItemBase* item = CreateItem(type, prefabName))
        item->SpitOut(startPos);
}

Asset<Sprite> EdibleItemBase::GetItemIcon(E_EdibleItemType type) {
    // The enumerator's name is the file name, as in FieldChest, so renaming an enumerator also
    // means renaming its icon.
    return Resources::TryLoad<Sprite>(fmt::format("{}/{}", StackableItemPool::ICON_PATH, EnumName(type)));
}

void EdibleItemBase::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (_col)
        _col->SetEnabled(interactable);
}

void EdibleItemBase::PlayUneatableAnim() {
    if (_animator)
        _animator->Play(ANIM_HASH_UNEATABLE);
}

void EdibleItemBase::SpitOut(Vec3 startPos, float spitPower, std::function<void()> onFinishMovement) {
    // The power scales both limits: at 2 the item lands between 1.6 and 3 units away.
    const Vec3 landing =
        ItemFlight::RandomLandingPoint(startPos, MIN_THROW_DISTANCE * spitPower, MAX_THROW_DISTANCE * spitPower);
    SetInteractable(false);
    StartArcTween(nullptr, startPos, nullptr, landing, [this, onFinish = std::move(onFinishMovement)] {
        // Set before the caller's callback runs, so that the callback can still switch the item
        // off again.
        SetInteractable(true);
        if (onFinish)
            onFinish();
    });
}

void EdibleItemBase::StartArcTween(Transform* startTF, Vec3 startPos, Transform* destTF, Vec3 destPos,
                                   std::function<void()> onFinishMovement, float durationTimeOverride) {
    // The default is a marker that is compared exactly. Any other value counts as a duration, and
    // 0 skips the flight and goes straight to the landing.
    const float seconds = durationTimeOverride == DEFAULT_DURATION ? DURATION_TIME : durationTimeOverride;
    GetTransform().SetRotation(QUAT_IDENTITY);
    StartRoutine(ItemFlight::Co_ArcTween(
        &GetTransform(), {{startTF, startPos}, {destTF, destPos}, JUMP_HEIGHT, seconds}, std::move(onFinishMovement)));
}

void EdibleItemBase::OnTriggerEnter(Collider& other) {
    if (!_interactable || !_targetCollecter || _targetCollecter->GetCollider() != &other)
        return;
    // CheckEdible comes last, so a subclass is asked only about a living collector that really
    // touches the item.
    if (!_targetCollecter->IsAlive() || !CheckEdible())
        return;
    EatTask();
    SoundManager::PlaySfx("ItemGet");
    // The parameter is a temporary that is destroyed when this call ends, so the collector must
    // copy what it needs and not keep the pointer.
    _targetCollecter->EatItem(_itemType, ItemParam().get());
    OnEatItem.Raise();
    // Work that ends the item belongs here and not in EatTask, because the hand-over and the event
    // still use this object.
    AfterEatTask();
}

void EdibleItemBase::Validate() const {
    if (!_col || _itemType == E_EdibleItemType::None)
        ReportProblem("needs a collider and an item type");
}

} // namespace Tavrel::ArcadeWorld::Interaction
