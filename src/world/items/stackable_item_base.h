#pragma once

#include "common/time/game_timer.h"
#include "foundation/behaviour_base.h"
#include "statics/enums/stackable_item_type.h"
#include "world/items/stackable_item_collector.h"

#include <functional>

namespace Engine {
class Animator;
}
namespace Halvora::Util {
class JsonNode;
}

namespace Tavrel::ArcadeWorld::Stackable {

// A pooled piece that stands for an amount of one resource. It lies spinning on the ground until the collector walks
// over it or its life runs out.
class StackableItemBase : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(StackableItemBase, Halvora::Util::BehaviourBase)

public:
    using ReturnCallback = std::function<void(StackableItemBase*)>;

    static constexpr const char* KEY_TYPE = "type";
    static constexpr float EAT_DURATION_TIME = 0.3F;
    static constexpr float JUMP_HEIGHT_EAT = 1.0F;
    static constexpr float ABSORB_SPEED = 10.0F;
    static constexpr float DEFAULT_HEIGHT = -1;

    static IStackableItemCollector* Player() { return _player; }
    static void SetPlayer(IStackableItemCollector* player) { _player = player; }

    E_StackableItemType ItemType() const { return _itemType; }
    int Amount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    float StackIntervalHeight() const { return _stackIntervalHeight; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool AutoRotation() const { return _autoRotation; }

    // For its list: when the piece is made, taken and given up.
    void Init(ReturnCallback onReturn);
    void GetTask();
    void Release();

    // Back into its pool.
    void Return();
    // Credits the account, not the cargo, and counts no collect event.
    void IncreaseResourceAndReturn();

    // The collector is credited at once, before the piece has flown to it. A full cargo refuses the piece, and shows
    // that only on entering.
    bool TryEatItem(bool isEnterEvent);
    void PlayUneatableAnim();

    // Each end is its transform, followed every frame, or its point when the transform is null.
    void StartArcTween(Transform* startTF, Vec3 startPos, Transform* destTF, Vec3 destPos,
                       std::function<void()> onFinishMovement = {}, float jumpHeightOverride = DEFAULT_HEIGHT,
                       float eatDurationTime = EAT_DURATION_TIME);
    void StartRandomRotaterTween(std::function<void()> onFinishMovement = {});
    void StartTowardMovement(Transform* destTF, std::function<void()> onFinishMovement = {});

    virtual void OnStackPlaceStacked() {}
    virtual Halvora::Util::JsonNode Save() const;
    virtual void Load(const Halvora::Util::JsonNode& /*node*/) {}

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void Validate() const override;

protected:
    virtual void OnInit() = 0;
    virtual void OnGet() = 0;
    virtual void OnRelease() = 0;
    virtual void OnReturn() = 0;

    GameTimer _lifeTimeTimer;

private:
    void OnContact(const Collider& other, bool isEnterEvent);
    void FinishAbsorbing();
    Routine Co_RandomRotaterTween(std::function<void()> onFinishMovement);
    Routine Co_TowardMovement(Ref<Transform> destTF, std::function<void()> onFinishMovement);

    static inline Ref<IStackableItemCollector> _player;

    Ref<Collider> _col;
    Ref<Animator> _animator;
    Ref<Transform> _rotater;
    Ref<Transform> _model;
    E_StackableItemType _itemType = E_StackableItemType::Unknown;
    float _stackIntervalHeight = 0.2F;
    float _disappear_WaitTime = 40;
    bool _interactable = false;
    bool _autoRotation = true;
    float _rotAngle = 0;
    int _amount = 1;
    ReturnCallback _onReturn;
};

} // namespace Tavrel::ArcadeWorld::Stackable
