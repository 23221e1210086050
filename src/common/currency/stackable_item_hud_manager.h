#pragma once

#include "foundation/behaviour_base.h"
#include "statics/enums/stackable_item_type.h"

#include <map>

namespace Tavrel::ArcadeWorld::Stackable {
class StackableItemHud;
}

namespace Tavrel::UserCurrency {

// The HUD's list of resource counters. A kind gets its counter when the account first has some, and keeps it.
class StackableItemHudManager final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(StackableItemHudManager, Halvora::Util::BehaviourBase)

public:
    static constexpr std::string_view PATH_HUD = "ArcadeWorld/UI/StackableItemHUD";

    void Init();
    void ShowHud(E_StackableItemType type);
    // A counter that has been shown stays, at 0.
    void HideHud(E_StackableItemType /*type*/) {}
    void OnChangeStackableItem(E_StackableItemType type, int value);

    void Validate() const override;

private:
    Ref<Transform> _containerTF;
    std::map<E_StackableItemType, Ref<ArcadeWorld::Stackable::StackableItemHud>> _hudList;
    Ref<ArcadeWorld::Stackable::StackableItemHud> _originHudPrefab;
};

} // namespace Tavrel::UserCurrency

namespace Tavrel {
using UserCurrency::StackableItemHudManager;
} // namespace Tavrel
