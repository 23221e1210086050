#pragma once

#include "world/items/edible_item_base.h"

namespace Tavrel::Chest {

enum class E_ChestEatFailError : int { Unknown = -1, Error_FullSmithyChestSlot = 0, Error_AlreadyCarringChest = 1 };

struct FieldChestParam final : EdibleItemParam {
    int ChestID = -1;
    // The object itself, which the hero then carries.
    Ref<EdibleItemBase> EdibleItemMono;
};

// An egg in the world. It lets itself be picked up by a hero who has free hands and a free chest slot.
class FieldChest final : public EdibleItemBase {
    DECLARE_COMPONENT(FieldChest, EdibleItemBase)

public:
    Event<E_ChestEatFailError> OnEatFailed;

    int ChestID() const { return _chestID; }
    std::unique_ptr<EdibleItemParam> ItemParam() override;

    void Validate() const override;

private:
    bool CheckEdible() override;
    void EatTask() override {}
    void AfterEatTask() override {}

    int _chestID = -1;
    Ref<Transform> _tf_ChestModel;
};

} // namespace Tavrel::Chest

namespace Tavrel {
using Chest::E_ChestEatFailError;
using Chest::FieldChest;
using Chest::FieldChestParam;
} // namespace Tavrel
