/*
 * Tries every template in a fixed list of paths and requires the named component on each, so that
 * a missing one is found now and not in the middle of play. Most paths are the constants of the
 * classes that load them, so a change there is followed here by itself. The few written out as
 * text have to be changed by hand along with the code that loads them. A new template that is
 * loaded by a fixed path needs its own entry, since nothing else in this check would discover it.
 */
#include "battle/capture/capture_monster_manager.h"
#include "battle/cargo/cargo_item_list_ui.h"
#include "characters/allies/field_ally_manager.h"
#include "characters/hud/character_hud_manager.h"
#include "check/content_checks.h"
#include "check/report.h"
#include "common/currency/stackable_item_hud_manager.h"
#include "common/damage_numbers/dmg_font_manager.h"
#include "guidance/quests/views/quest_panel_view_list.h"
#include "world/items/stackable_item_pool.h"
#include "world/minimap/minimap_manager.h"

namespace Check {
namespace {

using namespace Tavrel;

// With the component that the code takes from the root.
constexpr std::pair<std::string_view, std::string_view> NAMED_TEMPLATES[] = {
    {CaptureMonsterManager::C_FIELDVIEW_PATH, "CaptureMonsterFieldView"},
    {CaptureMonsterManager::C_UIVIEW_PATH, "CaptureMonsterUIView"},
    {CharacterHUDManager::PATH_HUD_ALLY, "CharacterHUDBase"},
    {CharacterHUDManager::ORIGIN_PATH, "CharacterHUDManager"},
    {CharacterHUDManager::PATH_HUD_ENEMY, "CharacterHUDBase"},
    {CharacterHUDManager::PATH_HUD_ENEMY_ELITE, "CharacterHUDBase"},
    {CharacterHUDManager::PATH_HUD_PLAYER, "CharacterHUDBase"},
    {"ArcadeWorld/Effect/FX_Burn", "Effect"},
    {FieldAllyManager::ORIGIN_PATH, "FieldAllyManager"},
    {MinimapManager::VIEW_ORIGIN_PATH, "MinimapView"},
    {StackableItemPool::ORIGIN_PATH, "StackableItemPool"},
    {DmgFontManager::PATH_DMGFONT_ALLY, "DmgFont"},
    {DmgFontManager::PATH_DMGFONT_CRIT, "DmgFont"},
    {DmgFontManager::PATH_DMGFONT_NORMAL, "DmgFont"},
    {DmgFontManager::PATH_DMGFONT_PLAYER, "DmgFont"},
    {StackableItemHudManager::PATH_HUD, "StackableItemHud"},
    {DmgFontManager::ORIGIN_PATH, "DmgFontManager"},
    {QuestPanelViewList::QUEST_PANEL_PATH, "QuestPanelView"},
    {"UI/Ally/AllyOwnForm", "AllyOwnForm"},
    {ArcadeWorld::Battle::Cargo::CargoItemListUI::FORM_PATH, "CargoItemForm"},
    {"UI/Weapon/WeaponOwnForm", "WeaponOwnForm"},
};

} // namespace

// No table row or scene object asks for these templates, so the errors name the code itself as
// their subject.
int CheckNamedTemplates() {
    for (const auto& [path, componentType] : NAMED_TEMPLATES)
        Report("The code").RequireTemplate(std::string(path), componentType);
    // The size of the list, whether or not each template was found.
    return static_cast<int>(std::size(NAMED_TEMPLATES));
}

} // namespace Check
