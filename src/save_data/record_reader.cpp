#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

namespace {

using Halvora::Util::CollectionExtensions;

} // namespace

bool RecordReader::Expect(const char* key) {
    const bool isScalar = IsScalar(_node[key]);
    if (!isScalar) {
        MarkDamaged(key);
    }
    return isScalar;
}

int RecordReader::ReadInt(const char* key, int fallback) {
    if (Expect(key) && !CollectionExtensions::TryParse<int>(_node[key].Text())) {
        MarkDamaged(key);
    }
    return _node[key].AsInt(fallback);
}

float RecordReader::ReadFloat(const char* key, float fallback) {
    if (Expect(key) && !CollectionExtensions::TryParse<float>(_node[key].Text())) {
        MarkDamaged(key);
    }
    return _node[key].AsFloat(fallback);
}

bool RecordReader::ReadBool(const char* key, bool fallback) {
    if (Expect(key) && !CollectionExtensions::TryParse<bool>(_node[key].Text())) {
        MarkDamaged(key);
    }
    return _node[key].AsBool(fallback);
}

} // namespace Tavrel::SaveData
