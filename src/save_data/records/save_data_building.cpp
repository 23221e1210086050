/*
 * Turns the building statuses into a JSON array and back, choosing the class of each from its
 * stored kind. Loading sorts them into two lists: those with a readable id go under that id, the
 * others wait until ClaimStatus hands them to a building of the same kind. Only the first list is
 * saved, and damage within an element is passed up to the record's own reader.
 */
#include "save_data/records/save_data_building.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

namespace {

constexpr int NO_ID = -1;

// The kind that an element names. One that does not read, or that this version does not write, is taken from the
// members: only a smithy's status holds its enter count.
E_BuildingSaveDataType KindOf(RecordReader& element) {
    const auto kind = element.ReadEnum(BuildingStatusBase::KEY_SAVEDATATYPE, E_BuildingSaveDataType::BasicBuilding);
    if (!element.IsDamaged(BuildingStatusBase::KEY_SAVEDATATYPE) && Engine::IsEnumMember(kind)) {
        return kind;
    }
    // Marks a kind that read as a number but names no member too, so that OnLoad reports the list
    // as damaged.
    element.MarkDamaged(BuildingStatusBase::KEY_SAVEDATATYPE);
    return element[BuildingStatus_Smithy::KEY_ENTERCOUNT].IsMissing() ? E_BuildingSaveDataType::BasicBuilding
                                                                      : E_BuildingSaveDataType::Smithy;
}

// The status that an element describes; the reader notes the members of the status that do not read.
std::shared_ptr<BuildingStatusBase> LoadStatus(RecordReader& element) {
    // The id and the kind come first because they are needed to construct the object whose Load
    // reads the rest.
    const int id = element.ReadInt(BuildingStatusBase::KEY_ID, NO_ID);
    auto status = SaveData_Building::GenerateEachClassInstanceByBuildingType(id, KindOf(element));
    if (status) {
        status->Load(element);
    }
    return status;
}

} // namespace

// The reader lives only for this call, so the caller gets the status without the notes on what did
// not read.
std::shared_ptr<BuildingStatusBase> SaveData_Building::LoadBuildingDataForEachClass(const JsonNode& node) {
    RecordReader element(node);
    return LoadStatus(element);
}

std::shared_ptr<BuildingStatusBase>
SaveData_Building::GenerateEachClassInstanceByBuildingType(int id, E_BuildingSaveDataType buildingType) {
    switch (buildingType) {
    case E_BuildingSaveDataType::BasicBuilding:
        return std::make_shared<BuildingStatusBase>(id, buildingType);
    case E_BuildingSaveDataType::Smithy:
        return std::make_shared<BuildingStatus_Smithy>(id, buildingType);
    }
    // Reached by a number cast to the enum that matches no case.
    Log::Error("정의되지 않은 BuildingSaveDataType 입니다! : {0}", static_cast<int>(buildingType));
    return nullptr;
}

std::shared_ptr<BuildingStatusBase> SaveData_Building::ClaimStatus(int id, E_BuildingSaveDataType buildingType) {
    // Takes them in stored order, so two buildings of one kind get the statuses in the order in
    // which they ask.
    const auto unclaimed =
        std::ranges::find(UnclaimedStatusList, buildingType, [](const auto& status) { return status->SaveDataType; });
    if (unclaimed == UnclaimedStatusList.end()) {
        return GenerateEachClassInstanceByBuildingType(id, buildingType);
    }
    // The pointer is copied before the erase, which invalidates the iterator. The status is not
    // put into BuildingStatusList here; until it is, OnSave does not write it.
    std::shared_ptr<BuildingStatusBase> status = *unclaimed;
    UnclaimedStatusList.erase(unclaimed);
    status->ID = id;
    return status;
}

void SaveData_Building::OnSave(JsonNode& node) const {
    JsonNode list = JsonNode::Array();
    for (const auto& [id, status] : BuildingStatusList) {
        if (status) {
            list.Add(status->Save());
        }
    }
    node.Add(KEY_BUILDINGSTATUS, std::move(list));
}

void SaveData_Building::OnLoad(RecordReader& node) {
    BuildingStatusList.clear();
    UnclaimedStatusList.clear();
    const JsonNode& list = node[KEY_BUILDINGSTATUS];
    if (!list.IsArray()) {
        // Both lists stay empty in this case.
        node.MarkDamaged(KEY_BUILDINGSTATUS);
        return;
    }
    // An element that does not read whole is damage; what it does hold is kept.
    for (const JsonNode& element : list.Children()) {
        // Each element has its own reader, so a damaged id in one does not count against the next.
        RecordReader reader(element);
        const auto status = element.IsObject() ? LoadStatus(reader) : nullptr;
        if (status && reader.IsDamaged(BuildingStatusBase::KEY_ID)) {
            UnclaimedStatusList.push_back(status);
        } else if (status) {
            // When two elements have the same id, the later one replaces the earlier.
            BuildingStatusList[status->ID] = status;
        }
        // One unreadable member is enough to mark the whole list, even though the status itself
        // was kept above.
        if (!status || !reader.DamagedKeys().empty()) {
            node.MarkDamaged(KEY_BUILDINGSTATUS);
        }
    }
}

} // namespace Tavrel::SaveData
