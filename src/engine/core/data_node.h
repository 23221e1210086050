#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class ReferenceScope;

// A view of one value in a data file that knows where it stands. Asking it for the wrong kind of value logs an error
// with the file and the field and gives a neutral result, so readers need no checks of their own. A node points at the
// node it came from and must not outlive it.
class DataNode {
public:
    // `place` names the value in error lines.
    DataNode(const nlohmann::ordered_json& value, std::string_view place, const ReferenceScope* scope = nullptr);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    bool AsBool() const;
    float AsFloat() const;
    double AsDouble() const;
    std::int64_t AsInteger(std::int64_t min = INT32_MIN, std::int64_t max = INT32_MAX) const;
    const std::string& AsText() const;
    // Fills the front of `numbers` from a list of at least `minCount`. Returns how many, or 0 after an error.
    std::size_t ReadNumbers(std::span<float> numbers, std::size_t minCount) const;

    std::size_t Size() const;
    bool Has(std::string_view key) const;
    // A member or item that is not there reads as null. The key must outlive the node.
    DataNode Member(std::string_view key) const;
    DataNode Item(std::size_t index) const;
    void ForEachItem(const std::function<void(const DataNode&)>& visit) const;
    // Members named "//" are comments and are passed over.
    void ForEachMember(const std::function<void(std::string_view key, const DataNode&)>& visit) const;

    // Logs the problem with this node's place, once however often the value is read.
    void Fail(std::string_view problem) const;
    std::string Place() const;

    const nlohmann::ordered_json& Json() const { return *_value; }
    // Where references to scene objects are looked up; null outside templates and scenes.
    const ReferenceScope* Scope() const { return _scope; }

private:
    DataNode(const nlohmann::ordered_json& value, const DataNode& parent, std::string_view key, std::size_t index);
    bool Expect(bool matches, std::string_view kind) const;

    const nlohmann::ordered_json* _value;
    const DataNode* _parent = nullptr;
    const ReferenceScope* _scope = nullptr;
    std::string_view _key;
    std::size_t _index = 0;
};

// A parsed JSON file. One that cannot be read or parsed has logged why and is not valid.
class DataFile {
public:
    static DataFile Open(const std::string& file);
    static DataFile Parse(std::string_view text, std::string name);

    bool IsValid() const { return _json != nullptr; }
    const std::string& Name() const { return _name; }
    // Only for a valid file.
    DataNode Root() const { return {*_json, _name}; }

private:
    std::shared_ptr<const nlohmann::ordered_json> _json;
    std::string _name;
};

} // namespace Engine
