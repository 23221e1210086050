#pragma once

#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "foundation/behaviour_base.h"
#include "world/items/edible_item_collector.h"

#include <functional>
#include <memory>

namespace Engine {
class Animator;
struct Sprite;
} // namespace Engine

namespace Tavrel::ArcadeWorld::Interaction {

// A single thing that lies in the world until the hero walks into it: a weapon, an egg.
class EdibleItemBase : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(EdibleItemBase, Halvora::Util::BehaviourBase)

public:
    static constexpr std::string_view PATH_PREFAB = "ArcadeWorld/EdibleItems/";
    static constexpr float DURATION_TIME = 1.5F;
    static constexpr float JUMP_HEIGHT = 2.0F;
    static constexpr float DEFAULT_DURATION = -1;

    // After the collector has taken it.
    Event<> OnEatItem;

    static IEdibleItemCollector* TargetCollecter() { return _targetCollecter; }
    static void SetTargetCollecter(IEdibleItemCollector* collector) { _targetCollecter = collector; }

    // Null, with an error line, when there is no such template.
    static EdibleItemBase* CreateItem(E_EdibleItemType type, std::string_view prefabName);
    static void CreateAndSpitOutEdibleItem(E_EdibleItemType type, std::string_view prefabName, Vec3 startPos);
    static Asset<Sprite> GetItemIcon(E_EdibleItemType type);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    void PlayUneatableAnim();

    // Throws it onto the ground nearby. It cannot be picked up until it has landed.
    void SpitOut(Vec3 startPos, float spitPower = 1, std::function<void()> onFinishMovement = {});
    // Each end is its transform, followed every frame, or its point when the transform is null.
    void StartArcTween(Transform* startTF, Vec3 startPos, Transform* destTF, Vec3 destPos,
                       std::function<void()> onFinishMovement = {}, float durationTimeOverride = DEFAULT_DURATION);

    virtual std::unique_ptr<EdibleItemParam> ItemParam() = 0;

    void OnTriggerEnter(Collider& other) override;
    void Validate() const override;

protected:
    // False leaves the item where it is.
    virtual bool CheckEdible() { return true; }
    virtual void EatTask() = 0;
    virtual void AfterEatTask() = 0;

private:
    static inline Ref<IEdibleItemCollector> _targetCollecter;

    Ref<Collider> _col;
    Ref<Animator> _animator;
    E_EdibleItemType _itemType = E_EdibleItemType::None;
    bool _interactable = true;
};

} // namespace Tavrel::ArcadeWorld::Interaction
