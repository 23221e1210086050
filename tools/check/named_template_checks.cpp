#include "check/content_checks.h"
#include "check/report.h"

namespace Check {
namespace {

// With the component that the code takes from the root.
constexpr std::pair<const char*, const char*> NAMED_TEMPLATES[] = {
    {"ArcadeWorld/CaptureMonster/CaptureMonsterFieldView", "CaptureMonsterFieldView"},
    {"ArcadeWorld/CaptureMonster/CaptureMonsterUIView", "CaptureMonsterUIView"},
    {"ArcadeWorld/CharacterHUD/AllyHUDCanvas", "CharacterHUDBase"},
    {"ArcadeWorld/CharacterHUD/CharacterHUDManager", "CharacterHUDManager"},
    {"ArcadeWorld/CharacterHUD/EnemyHUDCanvas", "CharacterHUDBase"},
    {"ArcadeWorld/CharacterHUD/EnemyHUDCanvas_Elite", "CharacterHUDBase"},
    {"ArcadeWorld/CharacterHUD/PlayerHUDCanvas", "CharacterHUDBase"},
    {"ArcadeWorld/Effect/FX_Burn", "Effect"},
    {"ArcadeWorld/FieldAllyManager/FieldAllyManager", "FieldAllyManager"},
    {"ArcadeWorld/Minimap/MinimapView", "MinimapView"},
    {"ArcadeWorld/Stackable/StackableItemPool", "StackableItemPool"},
    {"ArcadeWorld/UI/DmgFont_Ally", "DmgFont"},
    {"ArcadeWorld/UI/DmgFont_Crit", "DmgFont"},
    {"ArcadeWorld/UI/DmgFont_Normal", "DmgFont"},
    {"ArcadeWorld/UI/DmgFont_Player", "DmgFont"},
    {"ArcadeWorld/UI/StackableItemHUD", "StackableItemHud"},
    {"Common/DMGFontSpace/DmgFontManager", "DmgFontManager"},
    {"Quest/UI/QuestPanelView", "QuestPanelView"},
    {"UI/Ally/AllyOwnForm", "AllyOwnForm"},
    {"UI/ArcadeWorld/UI/CargoItemForm", "CargoItemForm"},
    {"UI/Weapon/WeaponOwnForm", "WeaponOwnForm"},
};

} // namespace

int CheckNamedTemplates() {
    for (const auto& [path, componentType] : NAMED_TEMPLATES)
        Report("The code").RequireTemplate(path, componentType);
    return static_cast<int>(std::size(NAMED_TEMPLATES));
}

} // namespace Check
