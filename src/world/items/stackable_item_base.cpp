/*
 * Runs a piece from the moment it leaves its pool until it goes back. GetTask starts the life
 * timer, Update advances it, and its alarm calls Return, which hands the piece to the callback
 * given in Init. Contact with the collector leads through OnContact to TryEatItem, which either
 * refuses the piece or stops the timer and sends it flying. The movements are routines that end in
 * a callback, and that callback decides what becomes of the piece.
 */
#include "world/items/stackable_item_base.h"

#include "battle/cargo/cargo_manager.h"
#include "common/account/user_data_manager.h"
#include "common/extensions/transforms.h"
#include "common/haptic_util.h"
#include "common/so_config_data.h"
#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"
#include "foundation/json_node.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "world/items/item_flight.h"
#include "world/items/stackable_item_helper.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::Stackable {

namespace {

constexpr int ANIM_HASH_UNEATABLE = Animator::Hash("Uneatable");
constexpr float SPIN_DEGREES_PER_SECOND = 160;
// Keeps pieces that lie on one another from flickering.
constexpr float MAX_RANDOM_LIFT = 0.03F;
// Compared with a squared length, so a piece has arrived at about 0.32 units.
constexpr float ARRIVAL_SQR_DISTANCE = 0.1F;

// Even over all rotations.
Quat RandomRotation() {
    // The squares of a and b add up to 1, which makes the result a unit quaternion: a share of
    // 0.25 gives about 0.87 and 0.5.
    const float share = Random::Value();
    const float first = Random::Range(0.0F, 2 * PI);
    const float second = Random::Range(0.0F, 2 * PI);
    const float a = std::sqrt(1 - share);
    const float b = std::sqrt(share);
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

} // namespace

DEFINE_COMPONENT(StackableItemBase, _col, _animator, _rotater, _model, _itemType, _stackIntervalHeight,
                 _disappear_WaitTime, _interactable, _autoRotation, _amount)

void StackableItemBase::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (Collider* collider = Linked(_col, "_col"))
        collider->SetEnabled(interactable);
}

void StackableItemBase::Init(ReturnCallback onReturn) {
    _onReturn = std::move(onReturn);
    // The alarm is set up once for the life of the object; each trip out of the pool only restarts
    // it in GetTask.
    _lifeTimeTimer.SetAlarmTime(_disappear_WaitTime);
    _lifeTimeTimer.AddAlarmListener(this, &StackableItemBase::Return);
    OnInit();
}

void StackableItemBase::GetTask() {
    _lifeTimeTimer.ReStartTimer();
    if (Transform* rotater = Linked(_rotater, "_rotater"))
        Common::Exrensions::SetLocalY(*rotater, Random::Range(0.0F, MAX_RANDOM_LIFT));
    OnGet();
}

// With the callback gone, a later Return still runs OnReturn but reaches no pool.
void StackableItemBase::Release() {
    OnRelease();
    _onReturn = nullptr;
}

void StackableItemBase::Return() {
    OnReturn();
    if (_onReturn)
        _onReturn(this);
}

// Position and amount are read before Return, since the pool may hand the piece out again after
// it.
void StackableItemBase::IncreaseResourceAndReturn() {
    StackableItemHelper::SetSpreadPoint_WorldPos(_itemType, GetTransform().Position());
    UserDataManager::AddStackableItem(_itemType, _amount, false);
    Return();
}

void StackableItemBase::Update() {
    const float deltaTime = TimeManager::deltaTime();
    _lifeTimeTimer.ElapsedTime(deltaTime);
    if (!_autoRotation || !Linked(_model, "_model"))
        return;
    // Wrapping keeps the angle small however long the piece lies there: 350 plus 16 becomes 6.
    _rotAngle = Repeat(_rotAngle + SPIN_DEGREES_PER_SECOND * deltaTime, 360);
    _model->SetLocalRotation(AngleAxis(_rotAngle, VEC_UP));
}

void StackableItemBase::OnTriggerEnter(Collider& other) {
    OnContact(other, true);
}

// Catches a piece that becomes interactable, or a cargo that gets room, while the collector is
// already standing on it.
void StackableItemBase::OnTriggerStay(Collider& other) {
    OnContact(other, false);
}

void StackableItemBase::OnContact(const Collider& other, bool isEnterEvent) {
    if (_player && _player->GetCollider() == &other)
        TryEatItem(isEnterEvent);
}

bool StackableItemBase::TryEatItem(bool isEnterEvent) {
    if (!_interactable || !_player || !_player->IsAlive())
        return false;
    // Walking onto a piece gives it its full life again, even if the cargo then refuses it.
    // Standing on it does not, so a refused piece can still expire.
    if (isEnterEvent)
        _lifeTimeTimer.ReStartTimer();
    if (CargoManager::CheckCargoMaxed()) {
        if (isEnterEvent) {
            PlayUneatableAnim();
            CargoManager::CallEvent_EatWhenMaxed();
        }
        return false;
    }
    if (!OnBoardingManager::Visible_UI_Cargo())
        OnBoardingManager::SetVisible_UI_Cargo(true);

    // The credit is given here, so the piece must stop being interactable at once; otherwise the
    // next contact would credit it again.
    _player->StartAbsorbingStackableItem(*this);
    SetInteractable(false);
    _lifeTimeTimer.Stop();
    // The start is fixed where the piece lies, while the end follows the collector as it moves. A
    // stacking collector keeps the piece, so there is no flight and FinishAbsorbing is not called.
    if (!_player->IsStacking())
        StartArcTween(nullptr, GetTransform().Position(), &_player->GetTransform(), VEC_ZERO,
                      [this] { FinishAbsorbing(); });
    return true;
}

void StackableItemBase::FinishAbsorbing() {
    CargoManager::PlayComboSfx();
    HapticUtil::Haptic(HapticType::LightImpact);
    Return();
    if (_player)
        _player->FinishAbsorbingStackableItem(*this);
}

void StackableItemBase::PlayUneatableAnim() {
    if (_animator)
        _animator->Play(ANIM_HASH_UNEATABLE);
}

void StackableItemBase::StartArcTween(Transform* startTF, Vec3 startPos, Transform* destTF, Vec3 destPos,
                                      std::function<void()> onFinishMovement, float jumpHeightOverride,
                                      float eatDurationTime) {
    // DEFAULT_HEIGHT is a marker and not a height. Any other value is used as it is, 0 included.
    const float height = jumpHeightOverride == DEFAULT_HEIGHT ? JUMP_HEIGHT_EAT : jumpHeightOverride;
    StartRoutine(ItemFlight::Co_ArcTween(&GetTransform(),
                                         {{startTF, startPos}, {destTF, destPos}, height, eatDurationTime},
                                         std::move(onFinishMovement)));
}

void StackableItemBase::StartRandomRotaterTween(std::function<void()> onFinishMovement) {
    StartRoutine(Co_RandomRotaterTween(std::move(onFinishMovement)));
}

// Tumbles the rotater at once, then eases it upright over 0.3 seconds along the configured curve.
// It lasts as long as a default arc flight, so the two can run side by side.
Routine StackableItemBase::Co_RandomRotaterTween(std::function<void()> onFinishMovement) {
    const Quat tumbled = RandomRotation();
    const auto turn = [this](Quat rotation) {
        if (Transform* rotater = Linked(_rotater, "_rotater"))
            rotater->SetRotation(rotation);
    };
    turn(tumbled);
    for (float elapsed = 0; elapsed < EAT_DURATION_TIME;) {
        co_await NextFrame();
        elapsed += TimeManager::deltaTime();
        const float blend = WorldManager::SO_Config().ItemPopOutRotCurve.Evaluate(elapsed / EAT_DURATION_TIME);
        turn(Slerp(tumbled, QUAT_IDENTITY, blend));
    }
    // The last frame overshoots the duration and the curve need not end at exactly 1, so the
    // upright pose is set outright.
    turn(QUAT_IDENTITY);
    if (onFinishMovement)
        onFinishMovement();
}

void StackableItemBase::StartTowardMovement(Transform* destTF, std::function<void()> onFinishMovement) {
    StartRoutine(Co_TowardMovement(destTF, std::move(onFinishMovement)));
}

Routine StackableItemBase::Co_TowardMovement(Ref<Transform> destTF, std::function<void()> onFinishMovement) {
    // The target is read anew each frame, so a moving one is followed; at 0.02 seconds a frame the
    // piece covers 0.2 units. If the target goes away the loop ends, and the callback runs just as
    // on arrival.
    while (destTF && SqrLength(destTF->Position() - GetTransform().Position()) > ARRIVAL_SQR_DISTANCE) {
        const float step = ABSORB_SPEED * TimeManager::deltaTime();
        GetTransform().SetPosition(MoveTowards(GetTransform().Position(), destTF->Position(), step));
        co_await NextFrame();
    }
    if (onFinishMovement)
        onFinishMovement();
}

// Only the kind is written; the amount is not part of it.
Halvora::Util::JsonNode StackableItemBase::Save() const {
    auto node = Halvora::Util::JsonNode::Object();
    node.Add(KEY_TYPE, static_cast<int>(_itemType));
    return node;
}

void StackableItemBase::Validate() const {
    if (!_col || !_animator || !_rotater || !_model)
        ReportProblem("needs a collider, an animator, a rotater and a model");
    if (_itemType == E_StackableItemType::Unknown)
        ReportProblem("has no kind");
}

} // namespace Tavrel::ArcadeWorld::Stackable
