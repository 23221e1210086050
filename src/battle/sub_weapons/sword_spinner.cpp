/*
 * Spawns bullets evenly around a circle and hangs them on a container that turns a little each
 * frame. The spinner itself does not turn; it takes over the host's position in LateUpdate.
 * Bullets can leave on their own, so the list is pruned by parent before it is used to kill swords
 * and at the start of each Update.
 */
#include "battle/sub_weapons/sword_spinner.h"

#include "battle/battle_manager.h"
#include "battle/bullets/bullet.h"
#include "characters/character_base.h"
#include "common/extensions/transforms.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace Tavrel {

namespace {

constexpr float DEGREES_PER_SPEED = 10;

} // namespace

DEFINE_COMPONENT(SwordSpinner, _bulletContainer, _initBulletID, _swordCount, _rotationSpeed, _radius, _height)

void SwordSpinner::Init(CharacterBase& hostUnit) {
    _hostUnit = &hostUnit;
    if (_bulletContainer)
        Common::Exrensions::DeleteChildren(*_bulletContainer);
    if (!_initBulletID.empty())
        SummonSwords(_initBulletID);
    GetTransform().SetParent(hostUnit.GetTransform().Parent());
}

void SwordSpinner::SummonSwords(std::string_view id_Bullet) {
    // Pruning has to come first, or Die could strike a bullet that now serves another owner.
    ForgetReturnedSwords();
    // The list is emptied before the first sword dies, so the loop walks a separate copy. An empty
    // id therefore still removes the old ring before the error is logged.
    for (Bullet* sword : std::exchange(_swordBulletList, {}))
        sword->Die();
    if (id_Bullet.empty()) {
        Log::Error("[SwordSpinner.SummonSwords] id_Bullet 이 비었습니다!");
        return;
    }

    for (int i = 0; i < _swordCount; ++i) {
        // Six swords stand 60 degrees apart: with radius 1 and height 0.75, sword 1 has the offset
        // (0.5, 0.75, 0.87).
        const float angle = 2 * PI / static_cast<float>(_swordCount) * static_cast<float>(i);
        const Vec3 offset(std::cos(angle) * _radius, _height, std::sin(angle) * _radius);
        Bullet* sword =
            BattleManager::CreateBullet(id_Bullet, _hostUnit, false, GetTransform().Position() + offset, offset);
        if (!sword)
            return;
        sword->GetTransform().SetParent(_bulletContainer);
        _swordBulletList.emplace_back(sword);
    }
}

// A sword that has left the container went back to its pool, and may be somebody else's bullet by now.
void SwordSpinner::ForgetReturnedSwords() {
    std::erase_if(_swordBulletList,
                  [this](const Bullet* sword) { return !sword || _bulletContainer != sword->GetTransform().Parent(); });
}

void SwordSpinner::Update() {
    ForgetReturnedSwords();
    if (!_bulletContainer)
        return;
    // A _rotationSpeed of 10 is 100 degrees a second, so a frame of 0.02 s turns the ring by 2
    // degrees. Normalizing keeps rounding errors from building up over many small turns.
    const Quat turn = AngleAxis(_rotationSpeed * DEGREES_PER_SPEED * Time::DeltaTime(), VEC_UP);
    _bulletContainer->SetLocalRotation(glm::normalize(_bulletContainer->LocalRotation() * turn));
}

void SwordSpinner::LateUpdate() {
    if (_hostUnit)
        GetTransform().SetPosition(_hostUnit->Position());
}

void SwordSpinner::Validate() const {
    if (!_bulletContainer)
        ReportProblem("_bulletContainer is not set");
}

} // namespace Tavrel
