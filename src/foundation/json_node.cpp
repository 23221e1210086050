#include "foundation/json_node.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/collection_extensions.h"

namespace Halvora::Util {

namespace {

// Builds the tree from the parser's events, which unlike its own tree still have each number's written digits.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    JsonNode TakeRoot() { return std::move(_root); }

    bool null() override { return Put(JsonNode()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(fmt::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(fmt::to_string(value)); }
    bool number_float(number_float_t, const string_t& digits) override {
        // The parser has swapped the point for the C locale's separator.
        std::string text = digits;
        std::ranges::replace(text, ',', '.');
        return Put(std::move(text));
    }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(JsonNode::Object()); }
    bool start_array(size_t) override { return Open(JsonNode::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        _open.back().nextKey = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    // Trees are walked recursively, so a damaged file must not nest without bound.
    static constexpr size_t MAX_DEPTH = 64;

    struct OpenNode {
        JsonNode node;
        std::string nextKey;
    };

    bool Open(JsonNode node) {
        _open.push_back({std::move(node), {}});
        return _open.size() <= MAX_DEPTH;
    }

    bool Close() {
        JsonNode finished = std::move(_open.back().node);
        _open.pop_back();
        return Put(std::move(finished));
    }

    bool Put(JsonNode node) {
        if (_open.empty()) {
            _root = std::move(node);
        } else if (OpenNode& parent = _open.back(); parent.node.IsObject()) {
            parent.node.Add(parent.nextKey, std::move(node));
        } else {
            parent.node.Add(std::move(node));
        }
        return true;
    }

    JsonNode _root;
    std::vector<OpenNode> _open;
};

// The save text leaves most control characters in a string as they are, which strict JSON forbids.
std::string EscapeControlCharacters(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    bool isInString = false;
    bool isAfterBackslash = false;
    for (const char c : text) {
        if (isInString && static_cast<unsigned char>(c) < ' ') {
            escaped += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            escaped += c;
        }
        if (c == '"' && !isAfterBackslash) {
            isInString = !isInString;
        }
        isAfterBackslash = c == '\\' && !isAfterBackslash;
    }
    return escaped;
}

void WriteQuoted(std::string_view text, std::string& out) {
    constexpr std::string_view ESCAPED = "\\\"\n\r\t\b\f";
    constexpr std::string_view ESCAPE_LETTERS = "\\\"nrtbf";
    out += '"';
    for (const char c : text) {
        if (const size_t index = ESCAPED.find(c); index != std::string_view::npos) {
            out += '\\';
            out += ESCAPE_LETTERS[index];
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

JsonNode::JsonNode(int value) : JsonNode(fmt::to_string(value)) {}
JsonNode::JsonNode(int64_t value) : JsonNode(fmt::to_string(value)) {}
JsonNode::JsonNode(float value) : JsonNode(fmt::to_string(value)) {}
JsonNode::JsonNode(double value) : JsonNode(fmt::to_string(value)) {}

std::optional<JsonNode> JsonNode::Parse(std::string_view text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(EscapeControlCharacters(text), &builder)) {
        return std::nullopt;
    }
    return builder.TakeRoot();
}

bool JsonNode::HasKey(std::string_view key) const {
    return std::ranges::find(_keys, key) != _keys.end();
}

const JsonNode& JsonNode::operator[](std::string_view key) const {
    static const JsonNode PLACEHOLDER;
    const auto found = std::ranges::find(_keys, key);
    return found != _keys.end() ? _children[found - _keys.begin()] : PLACEHOLDER;
}

void JsonNode::Add(std::string_view key, JsonNode value) {
    if (const auto found = std::ranges::find(_keys, key); found != _keys.end()) {
        _children[found - _keys.begin()] = std::move(value);
        return;
    }
    _keys.emplace_back(key);
    _children.push_back(std::move(value));
}

int JsonNode::AsInt(int whenMissing) const {
    return IsMissing() ? whenMissing : CollectionExtensions::IntValue(_text, 0);
}

int64_t JsonNode::AsLong(int64_t whenMissing) const {
    return IsMissing() ? whenMissing : CollectionExtensions::LongValue(_text, 0);
}

float JsonNode::AsFloat(float whenMissing) const {
    return IsMissing() ? whenMissing : CollectionExtensions::FloatValue(_text, 0);
}

bool JsonNode::AsBool(bool whenMissing) const {
    return IsMissing() ? whenMissing : CollectionExtensions::BoolValue(_text, !_text.empty());
}

std::string JsonNode::ToString() const {
    std::string text;
    WriteTo(text);
    return text;
}

std::string JsonNode::ToStrictJson() const {
    return EscapeControlCharacters(ToString());
}

void JsonNode::WriteTo(std::string& out) const {
    if (IsMissing()) {
        out += "null";
        return;
    }
    if (_kind == Kind::Scalar) {
        WriteQuoted(_text, out);
        return;
    }

    out += IsObject() ? "{" : "[ ";
    for (size_t i = 0; i < _children.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        if (IsObject()) {
            WriteQuoted(_keys[i], out);
            out += ':';
        }
        _children[i].WriteTo(out);
    }
    out += IsObject() ? "}" : " ]";
}

} // namespace Halvora::Util
