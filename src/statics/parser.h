#pragma once

#include <string_view>

namespace Halvora::Statics {

// Takes the text of each table that the loader finds.
class IParser {
public:
    virtual ~IParser() = default;
    virtual void ParseStatic(std::string_view key, std::string_view jsonString) = 0;
};

// Feeds the registry with the game's tables, each by its name. Any other name is ignored.
class Parser final : public IParser {
public:
    static bool IsKnownTable(std::string_view name);

    void ParseStatic(std::string_view key, std::string_view jsonString) override;
};

} // namespace Halvora::Statics
