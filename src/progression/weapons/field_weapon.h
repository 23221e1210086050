#pragma once

#include "world/items/edible_item_base.h"

namespace Tavrel::ForWeapon {

struct FieldWeaponParam final : EdibleItemParam {
    int WeaponID = -1;
};

// A weapon that lies in the world until the hero walks over it.
class FieldWeapon final : public EdibleItemBase {
    DECLARE_COMPONENT(FieldWeapon, EdibleItemBase)

public:
    std::unique_ptr<EdibleItemParam> ItemParam() override;

    void Validate() const override;

private:
    void EatTask() override {}
    void AfterEatTask() override { Destroy(&GetGameObject()); }

    int _weaponID = -1;
};

} // namespace Tavrel::ForWeapon

namespace Tavrel {
using ForWeapon::FieldWeapon;
using ForWeapon::FieldWeaponParam;
} // namespace Tavrel
