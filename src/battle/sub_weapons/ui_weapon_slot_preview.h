#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "save_data/status/weapon_status.h"
#include "statics/enums/weapon_enums.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
}
namespace Halvora::Statics {
struct WeaponData;
}

namespace Tavrel {

// A development widget that shows what kind of weapon one sub slot holds, and cycles it through a few weapons.
class UI_WeaponSlotPreview final : public Component {
    DECLARE_COMPONENT(UI_WeaponSlotPreview, Component)

public:
    int SlotIndex = 0;
    Ref<Image> Icon;

    // Grants and equips the next weapon; after the last one, empties the slot.
    void ChangeEquippedWeaponToNextItem();
    void RefreshUI();

    void Awake() override { StartRoutine(Co_Load()); }
    void Validate() const override;

private:
    static constexpr int EMPTY = -1;

    Routine Co_Load();

    std::vector<int> _weaponIdRotation{1001, 2001, 3001, 4001, 5001, 6001};
    int _rotationIndex = EMPTY;
    E_WeaponCategory _weaponCategory = E_WeaponCategory::None;
    std::shared_ptr<WeaponStatus> _status;
    const Halvora::Statics::WeaponData* _def = nullptr;
};

} // namespace Tavrel
