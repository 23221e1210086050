/*
 * Pairs the numeric Rarity of a draw weight with its enum.
 */
#include "statics/records/gacha_rate_data.h"

#include "statics/enum_column.h"

namespace Halvora::Statics {

void GachaRateData::ParseJson() {
    ParseEnumColumn(*this, "Rarity", Rarity, Rarity_Enum);
}

} // namespace Halvora::Statics
