#pragma once

#include "statics/item_form_fill_info.h"

#include <map>
#include <vector>

namespace Tavrel::ForWeapon {

// The pools behind every draw of a weapon or an ally. A draw picks evenly among the rarities of its range that have
// rows, and then evenly among those rows; NONE leaves that end of the range open. It grants nothing itself. A range
// without any row is logged and gives an entry of type NONE.
class GachaHelper {
public:
    // Call it once the tables are loaded.
    static void Init() { PrepareGachaData(); }
    static void PrepareGachaData();

    // An account's first two draws are fixed, whatever the range.
    static ItemFormFillInfo GetRandomWeapon(E_Rarity minRarity, E_Rarity maxRarity);
    static ItemFormFillInfo GetRandomAlly(E_Rarity minRarity, E_Rarity maxRarity);
    static int GetRandomRarity(E_Rarity minRarity, E_Rarity maxRarity);

private:
    using Pool = std::map<E_Rarity, std::vector<ItemFormFillInfo>>;

    static ItemFormFillInfo Draw(const Pool& pool, E_Rarity minRarity, E_Rarity maxRarity);

    static inline Pool _gachaCandidateList_Weapon;
    static inline Pool _gachaCandidateList_Ally;
};

} // namespace Tavrel::ForWeapon

namespace Tavrel {
using ForWeapon::GachaHelper;
} // namespace Tavrel
