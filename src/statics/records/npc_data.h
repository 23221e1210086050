#pragma once

#include <string>
#include <vector>

#include "statics/data.h"

namespace Halvora::Statics {

// One quest giver, found by id.
struct NpcData : Data {
    static constexpr const char* TABLE_NAME = "NpcData";

    std::string Name;
    int Quest_Head_Id = 0; // the giver's first quest

    // Null, with an error line, when there is no such row.
    static const NpcData* Get(int id);
    static std::vector<const NpcData*> GetAllData();
};
BOOST_DESCRIBE_STRUCT(NpcData, (Data), (Name, Quest_Head_Id))

} // namespace Halvora::Statics
