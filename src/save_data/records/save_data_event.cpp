/*
 * Saves and loads the event totals as one collection; totals that read are taken as stored,
 * without bounds.
 */
#include "save_data/records/save_data_event.h"

#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

void SaveData_Event::OnSave(JsonNode& node) const {
    node.Add(KEY_EVENTS, CollectionText::Serialize(EventCountList));
}

void SaveData_Event::OnLoad(RecordReader& node) {
    node.ReadCollection(KEY_EVENTS, EventCountList);
}

} // namespace Tavrel::SaveData
