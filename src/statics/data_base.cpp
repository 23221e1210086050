/*
 * Turns a table's JSON text into owned rows and indexes them for the typed lookups. Parsing
 * appends to the table and clears nothing, so parsing a table twice keeps both sets of rows.
 */
#include "statics/data_base.h"

#include "engine/core/log.h"

namespace Halvora::Statics {

const std::vector<const Data*>& DataBase::Table::Rows(TYPE_BY by) const {
    static const std::vector<const Data*> NO_ROWS;
    if (by == TYPE_BY::ID) {
        return byId.Rows();
    }
    return by == TYPE_BY::KEY ? byKey.Rows() : NO_ROWS;
}

void DataBase::ParseTable(Table& table, std::string_view tableName, std::string_view jsonString, RowDecoder decode) {
    const Util::JsonNode root = Util::JsonNode::Parse(jsonString).value_or(Util::JsonNode());
    const std::vector<Util::JsonNode>& elements = root.Children();
    if (!root.IsArray() || elements.size() < 2) {
        Log::Error("Static - {}이 비어있습니다.", tableName);
        return;
    }

    const bool hasId = elements.front().HasKey("id");
    const bool hasKey = elements.front().HasKey("key");
    for (size_t i = 1; i < elements.size(); ++i) {
        if (!elements[i].IsObject()) {
            continue;
        }
        // The row lives on the heap, so the pointers in the indexes stay good when the vector
        // grows.
        Data& row = *table.rows.emplace_back(decode(elements[i], i));
        // A row with id 0 or below is still owned and may be found by its key.
        if (hasId && row.id >= 1) {
            table.byId.Store(row.id, &row);
        }
        if (hasKey && !row.key.empty()) {
            table.byKey.Store(row.key, &row);
        }
        // Runs after indexing, so the indexes hold the id and key as decoded.
        row.ParseJson();
    }
}

void DataBase::ReportCell(std::string_view tableName, size_t number, std::string_view column, const char* problem) {
    Log::Error("Static - {}, row {}, {}: {}", tableName, number, column, problem);
}

} // namespace Halvora::Statics
