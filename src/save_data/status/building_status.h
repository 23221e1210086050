#pragma once

#include <boost/describe/enum.hpp>

#include "foundation/json_node.h"

namespace Tavrel::SaveData {
class RecordReader;
} // namespace Tavrel::SaveData

namespace Tavrel::ArcadeWorld::ForBuilding {

// Which status class a building is saved with.
enum class E_BuildingSaveDataType : int { BasicBuilding = 0, Smithy = 11 };
BOOST_DESCRIBE_ENUM(E_BuildingSaveDataType, BasicBuilding, Smithy)

// The saved state of one building.
struct BuildingStatusBase {
    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_SAVEDATATYPE = "s_type";
    static constexpr const char* KEY_LEVEL = "level";
    static constexpr const char* KEY_UNLOCKED = "unlock";
    static constexpr const char* KEY_PAIEDVALUE = "paidv";

    int ID;
    E_BuildingSaveDataType SaveDataType;
    int Level = 0; // 1 once bought
    bool Unlocked = false;
    int PaiedValue = 0;

    BuildingStatusBase(int id_Building, E_BuildingSaveDataType saveType) : ID(id_Building), SaveDataType(saveType) {}
    virtual ~BuildingStatusBase() = default;

    virtual Halvora::Util::JsonNode Save() const;
    // Notes each member that does not read in the reader. The id and the kind, which choose the status, are the
    // record's to read.
    virtual void Load(SaveData::RecordReader& node);
};

// The smithy also remembers how often the hero has come in.
struct BuildingStatus_Smithy : BuildingStatusBase {
    static constexpr const char* KEY_ENTERCOUNT = "gc";

    int EnterCount = 0;

    using BuildingStatusBase::BuildingStatusBase;

    Halvora::Util::JsonNode Save() const override;
    void Load(SaveData::RecordReader& node) override;
};

} // namespace Tavrel::ArcadeWorld::ForBuilding

namespace Tavrel {
using ArcadeWorld::ForBuilding::BuildingStatus_Smithy;
using ArcadeWorld::ForBuilding::BuildingStatusBase;
using ArcadeWorld::ForBuilding::E_BuildingSaveDataType;
} // namespace Tavrel
