#pragma once

#include "save_data/status/collection_status.h"

namespace Tavrel::ForAlly {

// One owned ally. The ally record and whoever shows the ally share the one object.
struct AllyStatus : SaveData::CollectionStatus {
    int ID_Ally = -1;

    AllyStatus() = default;
    AllyStatus(int id_Ally, E_Rarity rarity) : CollectionStatus{.Rarity = rarity}, ID_Ally(id_Ally) {}
};
BOOST_DESCRIBE_STRUCT(AllyStatus, (), (ID_Ally, Level, Rarity, Count))

} // namespace Tavrel::ForAlly

namespace Tavrel {
using ForAlly::AllyStatus;
} // namespace Tavrel
