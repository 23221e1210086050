#pragma once

#include "battle/battle_fwd.h"
#include "characters/unit_fwd.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Tavrel {

// A ring of swords that circles a unit. The swords are ordinary bullets; the spinner only places and turns them.
class SwordSpinner final : public Component {
    DECLARE_COMPONENT(SwordSpinner, Component)

public:
    // Makes the spinner a sibling of its host, so that it does not turn with it.
    void Init(CharacterBase& hostUnit);
    // Replaces the swords.
    void SummonSwords(std::string_view id_Bullet);

    void Update() override;
    void LateUpdate() override;
    void Validate() const override;

private:
    void ForgetReturnedSwords();

    Ref<Transform> _bulletContainer; // the part that turns
    std::string _initBulletID;
    int _swordCount = 6;
    float _rotationSpeed = 10; // tens of degrees a second
    float _radius = 1;
    float _height = 0.75F;

    Ref<CharacterBase> _hostUnit;
    std::vector<Ref<Bullet>> _swordBulletList;
};

} // namespace Tavrel
