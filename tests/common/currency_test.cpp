/*
 * Checks the resource counters and the CurrencyView widget by reading texts and widths from the
 * live scene. Amounts go in through UserDataManager, and Settled gives the counters time to catch
 * up before it collects their texts in the order the scene finds them.
 */
#include "common/account/user_data_manager.h"
#include "common/currency/currency_view.h"
#include "common/currency/stackable_item_hud_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/booted_game.h"
#include "support/spawn.h"
#include "world/items/stackable_item_hud.h"

#include <gmock/gmock.h>

namespace Tavrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Counters : public Testing::BootedGame {
protected:
    // What the resource counters read once their gains have flown in.
    std::vector<std::string> Settled() {
        engine.RunSeconds(4);
        std::vector<std::string> texts;
        for (const StackableItemHud* counter : Scene::FindComponents<StackableItemHud>())
            texts.push_back(counter->GetGameObject().Find("Value")->GetComponent<Text>()->GetText());
        return texts;
    }
};

TEST_F(Counters, AKindGetsOneOnItsFirstAmountAndKeepsItAtZero) {
    using enum E_StackableItemType;
    EXPECT_THAT(Settled(), IsEmpty());

    // Two changes to one kind must share one counter: 1234 reads 1.23K and no second rock entry
    // appears.
    UserDataManager::SetStackableItem(Stackable_Rock, 3);
    UserDataManager::SetStackableItem(Stackable_Rock, 1234);
    UserDataManager::SetStackableItem(Stackable_Wood, 5);
    EXPECT_THAT(Settled(), ElementsAre("1.23K", "5"));

    // Zero changes the text but neither removes the counter nor moves it from its place before
    // wood.
    UserDataManager::SetStackableItem(Stackable_Rock, 0);
    EXPECT_THAT(Settled(), ElementsAre("0", "5"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Counters, AListWithoutAContainerStillMakesThem) {
    // Built by hand with no container assigned; one counter must appear all the same, reading 0
    // for a kind never gained.
    auto& list = GameObject::Create("List").AddComponent<StackableItemHudManager>();
    list.Init();
    list.ShowHud(E_StackableItemType::Stackable_Wood);
    EXPECT_THAT(Settled(), ElementsAre("0"));
}

TEST_F(Counters, AViewIsAsWideAsItsIconAndText) {
    // The view's fields refer to objects in this tree by name, with a dot for the view's own
    // object, so renaming a child breaks the binding.
    const GameObject& object = Testing::Spawn(R"({"base": "UI/Kit/Canvas", "children": [{"name": "View",
        "components": {"RectTransform": {}, "CurrencyView": {"_rtf": ".", "_iconPivotRTF": "Holder", "_iconRTF": "Icon",
                       "_icon": "Icon", "_valueRTF": "Label", "_value": "Label", "_spacing": 4}},
        "children": [{"name": "Holder", "components": {"RectTransform": {}}, "children": [{"base": "UI/Kit/Icon"}]},
                     {"base": "UI/Kit/Label"}]}]})");
    auto& view = *object.Find("View")->GetComponent<CurrencyView>();
    view.SetCurrencyType(CurrencyType::Gem);
    view.SetPrefix("x");
    view.SetCurrencyValue(12'345);

    Text& label = *object.Find("Label")->GetComponent<Text>();
    const float iconWidth = object.Find("Icon")->GetComponent<RectTransform>()->Width() * 0.21F;
    EXPECT_EQ(label.GetText(), "x12.3K");
    // Expected width is 0.21 of the icon's, the spacing of 4, the text's preferred width and half
    // a unit more.
    EXPECT_NEAR(view.RTF()->Width(), iconWidth + 4 + label.PreferredWidth() + 0.5F, 0.01F);
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
} // namespace Tavrel
