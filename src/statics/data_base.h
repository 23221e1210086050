#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/string_extensions.h"
#include "statics/data.h"
#include "statics/row_index.h"

namespace Halvora::Statics {

// The registry of every static table, by record type. Rows are loaded at start-up and live, unchanged, until the
// process ends, so pointers to them may be kept. A missing table or row gives null or an empty list, without a log
// line.
class DataBase {
public:
    enum class TYPE_BY { ID = 0, KEY = 1 };

    // Adds the rows of a table's text: a JSON array whose first element, the header, says by holding "id" or "key" how
    // the rows are indexed. A cell of a column that the record lacks, or that is no value of its column's type, gives
    // an error line naming the table, the row and the column; such a cell reads as 0, false or "".
    template <class T>
    static void Parse(std::string_view jsonString) {
        ParseTable(TableOf<T>(), T::TABLE_NAME, jsonString,
                   [](const Util::JsonNode& cells, size_t number) -> std::unique_ptr<Data> {
                       auto row = std::make_unique<T>();
                       ReportBadCells(*row, T::TABLE_NAME, cells, number);
                       Util::StringExtensions::DecodeTo(cells, *row);
                       return row;
                   });
    }

    template <class T>
    static const T* Get(int id) {
        return static_cast<const T*>(TableOf<T>().byId.Find(id));
    }

    template <class T>
    static const T* Get(std::string_view key) {
        return static_cast<const T*>(TableOf<T>().byKey.Find(key));
    }

    // The first row of the id index that matches, or null. Unlike the lists below, it allocates nothing.
    template <class T>
    static const T* FindFirst(const auto& matches) {
        for (const Data* row : TableOf<T>().byId.Rows()) {
            if (matches(*static_cast<const T*>(row))) {
                return static_cast<const T*>(row);
            }
        }
        return nullptr;
    }

    template <class T>
    static bool ContainsKey(std::string_view key) {
        return Get<T>(key) != nullptr;
    }

    // The number of rows that have an id.
    template <class T>
    static int GetCount() {
        return static_cast<int>(TableOf<T>().byId.Rows().size());
    }

    template <class T>
    static std::vector<int> GetIds() {
        return TableOf<T>().byId.Keys();
    }

    template <class T>
    static std::vector<std::string> GetKeys() {
        return TableOf<T>().byKey.Keys();
    }

    template <class T>
    static std::vector<const T*> GetValues(TYPE_BY by = TYPE_BY::ID) {
        std::vector<const T*> values;
        for (const Data* row : TableOf<T>().Rows(by)) {
            values.push_back(static_cast<const T*>(row));
        }
        return values;
    }

    template <class T>
    static std::vector<const T*> GetValuesToList(TYPE_BY by = TYPE_BY::ID) {
        return GetValues<T>(by);
    }

    static bool Initialized() { return _initialized; }
    static void SetInitialized() { _initialized = true; }

private:
    struct Table {
        std::vector<std::unique_ptr<Data>> rows;
        RowIndex<int> byId;
        RowIndex<std::string, std::string_view> byKey;

        const std::vector<const Data*>& Rows(TYPE_BY by) const;
    };
    // The number counts the header as row 0.
    using RowDecoder = std::unique_ptr<Data> (*)(const Util::JsonNode& cells, size_t number);

    // Never destroyed: objects that hold rows may outlive any static.
    template <class T>
    static Table& TableOf() {
        static Table& table = *new Table;
        return table;
    }

    static void ParseTable(Table& table, std::string_view tableName, std::string_view jsonString, RowDecoder decode);

    // Each cell would otherwise read without a word: a number that does not parse is 0, and so is a cell that holds
    // nothing (an object, an array, null or the empty text). A text that the reader had to mend reads as "".
    template <class Field>
    static bool Fits(const Util::JsonNode& cell) {
        if constexpr (std::is_arithmetic_v<Field>) {
            return Util::CollectionExtensions::TryParse<Field>(cell.Text()).has_value();
        } else {
            return !cell.IsMended();
        }
    }

    template <class T>
    static void ReportBadCells(const T& columns, std::string_view tableName, const Util::JsonNode& cells,
                               size_t number) {
        for (size_t i = 0; i < cells.Keys().size(); ++i) {
            const std::string& name = cells.Keys()[i];
            const char* problem = "no such column";
            Engine::ForEachField(columns, [&]<class Field>(std::string_view column, const Field&) {
                if (column == name) {
                    problem = Fits<Field>(cells.Children()[i]) ? nullptr : "not a value of the column's type";
                }
            });
            if (problem) {
                ReportCell(tableName, number, name, problem);
            }
        }
    }

    static void ReportCell(std::string_view tableName, size_t number, std::string_view column, const char* problem);

    static inline bool _initialized = false;
};

} // namespace Halvora::Statics
