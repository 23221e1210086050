#pragma once

#include "foundation/json_node.h"

namespace Tavrel::SaveData {

// A record that writes and reads itself, without SaveDataBase's files and reservations.
class SimpleSaveData {
public:
    virtual ~SimpleSaveData() = default;

    virtual Halvora::Util::JsonNode Save() const = 0;
    virtual void Load(const Halvora::Util::JsonNode& node) = 0;
};

} // namespace Tavrel::SaveData
