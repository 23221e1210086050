/*
 * Shows that the panel takes the owned stones over when it is switched on and does not follow
 * later changes. A stone gained while it is open stays unticked until the panel is hidden and
 * shown again.
 */
#include "battle/hud/power_stone_views.h"

#include "common/account/user_data_manager.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "support/booted_game.h"

namespace Tavrel {
namespace {

using PowerStoneViews = Testing::BootedGame;

TEST_F(PowerStoneViews, APanelReadsTheStonesOnlyWhenItIsShown) {
    MagicStoneView& panel = Instantiate(*Templates::Load<MagicStoneView>("Quest/UI/MagicStoneView"));
    const auto stones = panel.GetGameObject().GetComponentsInChildren<LegendaryMonsterElement>();
    ASSERT_EQ(stones.size(), 5U);

    UserDataManager::AcquirePowerStone(1);
    engine.RunFrames(2);
    EXPECT_FALSE(stones[1]->IMG_Check->IsObjectActive());
    panel.SetObjectActive(false);
    panel.SetObjectActive(true);
    // Stone 1 ticks element 1, so the id serves as a zero-based index.
    EXPECT_TRUE(stones[1]->IMG_Check->IsObjectActive());
    EXPECT_FALSE(stones[0]->IMG_Check->IsObjectActive());
}

} // namespace
} // namespace Tavrel
