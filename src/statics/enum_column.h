#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "foundation/namespaces.h"
#include "foundation/type_name.h"

namespace Halvora::Statics {

// Copies a column's number into its enum twin. A number that names no member is reported and leaves the twin alone.
template <class Row, class Enum>
void ParseEnumColumn(const Row& row, std::string_view column, int number, Enum& twin) {
    if (IsEnumMember(static_cast<Enum>(number))) {
        twin = static_cast<Enum>(number);
        return;
    }
    Log::Error("[Parse {}] {} 으로 파싱이 불가능한 데이터입니다. :{} = {}, id = {}", Row::TABLE_NAME,
               Util::ShortTypeName(typeid(Enum)), column, number, row.id);
}

} // namespace Halvora::Statics
