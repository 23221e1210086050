#pragma once

#include "engine/core/log.h"
#include "statics/data_base.h"

namespace Halvora::Statics {

template <class Row>
void ReportMissingRow(const auto& wanted) {
    Log::Error("데이터가 없습니다! : {0} ({1})", wanted, Row::TABLE_NAME);
}

// The row with that id or key; null, with an error line, when there is none.
template <class Row>
const Row* FindRowOrReport(const auto& idOrKey) {
    const Row* row = DataBase::Get<Row>(idOrKey);
    if (!row) {
        ReportMissingRow<Row>(idOrKey);
    }
    return row;
}

} // namespace Halvora::Statics
