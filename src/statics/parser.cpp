/*
 * Maps a table's name to the DataBase::Parse instance of its record type, through an array built
 * at compile time from the list Tables. The name check and the parsing share one search, so they
 * agree on which names are known.
 */
#include "statics/parser.h"

#include <algorithm>
#include <array>

#include "statics/data_base.h"
#include "statics/tables.h"

namespace Halvora::Statics {

namespace {

struct TableParser {
    std::string_view name;
    void (*parse)(std::string_view jsonString);
};

// The argument only carries the record types; its value is not used.
template <class... Rows>
constexpr auto ParsersOf(boost::mp11::mp_list<Rows...>) {
    return std::array{TableParser{Rows::TABLE_NAME, &DataBase::Parse<Rows>}...};
}

const TableParser* FindParser(std::string_view name) {
    static constexpr auto PARSERS = ParsersOf(Tables{});
    const auto found = std::ranges::find(PARSERS, name, &TableParser::name);
    return found != PARSERS.end() ? &*found : nullptr;
}

} // namespace

bool Parser::IsKnownTable(std::string_view name) {
    return FindParser(name) != nullptr;
}

void Parser::ParseStatic(std::string_view key, std::string_view jsonString) {
    if (const TableParser* parser = FindParser(key)) {
        parser->parse(jsonString);
    }
}

} // namespace Halvora::Statics
