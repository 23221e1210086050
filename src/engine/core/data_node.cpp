/*
 * Gives checked, typed access to parsed JSON and reports mismatches with the place they occur.
 * DataFile parses the text; a DataNode is a view that points at its value and its parent, so both
 * must outlive it. On a mismatch the conversions log through Expect and Fail and carry on with 0,
 * false or an empty text, so one bad field does not stop the rest from being read.
 */
#include "engine/core/data_node.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <unordered_set>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Readers recurse, so a file may not nest without bound.
constexpr int MAX_DEPTH = 128;

// Static, so a node for a missing value can point at it for as long as it likes.
const Json& Absent() {
    static const Json absent;
    return absent;
}

} // namespace

DataNode::DataNode(const nlohmann::ordered_json& value, std::string_view place, const ReferenceScope* scope)
    : _value(&value), _scope(scope), _key(place) {}

DataNode::DataNode(const nlohmann::ordered_json& value, const DataNode& parent, std::string_view key, std::size_t index)
    : _value(&value), _parent(&parent), _scope(parent._scope), _key(key), _index(index) {}

bool DataNode::IsNull() const {
    return _value->is_null();
}

bool DataNode::IsBool() const {
    return _value->is_boolean();
}

bool DataNode::IsNumber() const {
    return _value->is_number();
}

bool DataNode::IsText() const {
    return _value->is_string();
}

bool DataNode::IsList() const {
    return _value->is_array();
}

bool DataNode::IsMap() const {
    return _value->is_object();
}

bool DataNode::AsBool() const {
    return Expect(IsBool(), "true or false") && _value->get<bool>();
}

float DataNode::AsFloat() const {
    const double value = AsDouble();
    // 1e300 fits a double but not a float. After a mismatch in AsDouble the value is 0, which
    // passes here, so the problem is reported once.
    return Expect(std::abs(value) <= std::numeric_limits<float>::max(), "a smaller number") ? static_cast<float>(value)
                                                                                            : 0;
}

double DataNode::AsDouble() const {
    return Expect(IsNumber(), "a number") ? _value->get<double>() : 0;
}

std::int64_t DataNode::AsInteger(std::int64_t min, std::int64_t max) const {
    // A number written as 1.0 is refused too, since it is parsed as floating point.
    if (!Expect(_value->is_number_integer(), "a whole number"))
        return 0;
    const auto value = _value->get<std::int64_t>();
    // Integers without a minus sign are stored unsigned, and those above the signed range turn
    // negative in the conversion: 18446744073709551615 would read as -1.
    const bool wrapped = _value->is_number_unsigned() && value < 0;
    return Expect(!wrapped && value >= min && value <= max, "a whole number within the field's range") ? value : 0;
}

const std::string& DataNode::AsText() const {
    static const std::string empty;
    return Expect(IsText(), "a text") ? _value->get_ref<const std::string&>() : empty;
}

// Returns how many numbers were read, or 0 when the length does not fit, in which case the span is
// untouched. An item that is not a number is reported and read as 0, but still counts.
std::size_t DataNode::ReadNumbers(std::span<float> numbers, std::size_t minCount) const {
    if (!IsList() || Size() < minCount || Size() > numbers.size()) {
        Fail(minCount == numbers.size() ? fmt::format("expected a list of {} numbers", minCount)
                                        : fmt::format("expected a list of {} to {} numbers", minCount, numbers.size()));
        return 0;
    }
    for (std::size_t i = 0; i < Size(); ++i)
        numbers[i] = Item(i).AsFloat();
    return Size();
}

std::size_t DataNode::Size() const {
    return _value->is_structured() ? _value->size() : 0;
}

bool DataNode::Has(std::string_view key) const {
    return _value->contains(key);
}

DataNode DataNode::Member(std::string_view key) const {
    const auto found = _value->find(key);
    // A missing member still carries its key and parent, so a failure on it names the right place.
    return {found != _value->end() ? *found : Absent(), *this, key, 0};
}

DataNode DataNode::Item(std::size_t index) const {
    return {IsList() && index < Size() ? (*_value)[index] : Absent(), *this, {}, index};
}

void DataNode::ForEachItem(const std::function<void(const DataNode&)>& visit) const {
    if (!Expect(IsList(), "a list"))
        return;
    for (std::size_t i = 0; i < Size(); ++i)
        visit(Item(i));
}

void DataNode::ForEachMember(const std::function<void(std::string_view, const DataNode&)>& visit) const {
    if (!Expect(IsMap(), "an object"))
        return;
    for (const auto& [key, value] : _value->get_ref<const nlohmann::ordered_json::object_t&>())
        if (key != "//")
            visit(key, DataNode(value, *this, key, 0));
}

void DataNode::Fail(std::string_view problem) const {
    // A base template is read again for every object built on it.
    static std::unordered_set<std::string> reported;
    // The full line is the key, so the same problem at the same place is logged once per run.
    const auto [line, isNew] = reported.insert(fmt::format("{}: {}", Place(), problem));
    if (isNew)
        Log::Error("[Data] {}", *line);
}

std::string DataNode::Place() const {
    if (!_parent)
        return std::string(_key);
    if (_key.empty())
        return fmt::format("{}[{}]", _parent->Place(), _index);
    // The root gives its own name and members below it are joined on, as in "a.json, field
    // items[2].name".
    return fmt::format("{}{}{}", _parent->Place(), _parent->_parent ? "." : ", field ", _key);
}

bool DataNode::Expect(bool matches, std::string_view kind) const {
    if (!matches)
        Fail(fmt::format("expected {}", kind));
    return matches;
}

DataFile DataFile::Open(const std::string& file) {
    const std::optional<std::string> text = Resources::ReadFile(file);
    return text ? Parse(*text, file) : DataFile();
}

DataFile DataFile::Parse(std::string_view text, std::string name) {
    DataFile file;
    file._name = std::move(name);
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        // Throwing ends the parse at once, and the catch below logs it like a syntax error.
        if (depth > MAX_DEPTH)
            throw std::length_error("nested too deeply");
        // Returning false would drop the value from the result.
        return true;
    };
    try {
        file._json = std::make_shared<const Json>(Json::parse(text, limitDepth));
    } catch (const std::exception& error) {
        Log::Error("[Data] {}: {}", file._name, error.what());
    }
    return file;
}

} // namespace Engine
