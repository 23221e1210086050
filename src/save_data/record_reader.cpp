/*
 * Notes a stored value under its member's key, adding to that key's entry when there is one, so
 * each key is listed once.
 */
#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

void RecordReader::MarkOutOfRange(const char* key, std::string stored) {
    const auto member = std::ranges::find(_outOfRange, std::string_view(key), &OutOfRange::key);
    if (member != _outOfRange.end()) {
        member->values.push_back(std::move(stored));
    } else {
        _outOfRange.push_back({key, {std::move(stored)}});
    }
}

} // namespace Tavrel::SaveData
