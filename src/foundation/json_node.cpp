/*
 * Turns JSON text into a tree of text scalars and writes such a tree back. Parsing first has the
 * text made readable, then feeds the parser's events to a builder that keeps a stack of open
 * containers and hands each finished one to its parent. An object keeps names and values in two
 * parallel lists, on which lookup, replacement and writing all rely.
 */
#include "foundation/json_node.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/readable_json.h"
#include "foundation/collection_extensions.h"

namespace Halvora::Util {

namespace {

// Builds the tree from the parser's events, which unlike its own tree still have each number's written digits.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Keeps a reference, so the readable text must outlive the builder.
    explicit TreeBuilder(const Engine::ReadableJson& readable) : _readable(readable) {}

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
    bool string(string_t& value) override {
        // Strings are counted in the order of the text, keys included. In {"a":"x", "b":"y"} the
        // values have the numbers 1 and 3.
        const bool isMended = _readable.IsMended(_strings++);
        return Put(isMended ? JsonNode::Mended(std::move(value)) : JsonNode(std::move(value)));
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(JsonNode::Object()); }
    bool start_array(size_t) override { return Open(JsonNode::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // Counted even in a skipped part, or the mended marks of all later strings would shift.
        ++_strings;
        if (_skippedDepth == 0) {
            _open.back().nextKey = std::move(name);
        }
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    // Trees are walked recursively, so a damaged file must not nest without bound. What lies deeper is left out: no
    // record nests so deep, so it can only be a member that the game does not read, or damage of a member that does.
    static constexpr size_t MAX_DEPTH = 64;

    struct OpenNode {
        JsonNode node;
        std::string nextKey;
    };

    bool Open(JsonNode node) {
        if (_skippedDepth > 0 || _open.size() == MAX_DEPTH) {
            ++_skippedDepth;
        }
        if (_skippedDepth <= 1) {
            _open.push_back({std::move(node), {}});
        }
        return true;
    }

    bool Close() {
        // Ends a container that was never pushed, so there is nothing to pop.
        if (_skippedDepth > 1) {
            --_skippedDepth;
            return true;
        }
        _skippedDepth = 0;
        // Moved out before the pop destroys it. The pop must come before Put, so that the parent
        // is the last open node.
        JsonNode finished = std::move(_open.back().node);
        _open.pop_back();
        return Put(std::move(finished));
    }

    bool Put(JsonNode node) {
        if (_skippedDepth > 0) {
            return true;
        }
        // With nothing open the value is the root, which may also be a plain scalar.
        if (_open.empty()) {
            _root = std::move(node);
        } else if (OpenNode& parent = _open.back(); parent.node.IsObject()) {
            // A name that occurs twice in the text keeps its first place and gets the last value.
            parent.node.Add(parent.nextKey, std::move(node));
        } else {
            parent.node.Add(std::move(node));
        }
        return true;
    }

    const Engine::ReadableJson& _readable;
    size_t _strings = 0;
    // The containers open from the first that is kept empty, which stands for everything in it, down.
    size_t _skippedDepth = 0;
    JsonNode _root;
    std::vector<OpenNode> _open;
};

void WriteQuoted(std::string_view text, std::string& out) {
    // The two strings are parallel: a character found in the first is written as a backslash and
    // the letter at the same index in the second. Other bytes, UTF-8 included, pass through
    // unchanged.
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

JsonNode JsonNode::Mended(std::string text) {
    JsonNode node(std::move(text));
    node._isMended = true;
    return node;
}

std::optional<JsonNode> JsonNode::Parse(std::string_view text) {
    const Engine::ReadableJson readable = Engine::ReadableJson::Of(text);
    TreeBuilder builder(readable);
    // Parses the readable text, not the argument, because the numbers of mended strings refer to
    // it. A text that is just null succeeds and gives a missing node.
    if (!nlohmann::json::sax_parse(readable.text, &builder)) {
        return std::nullopt;
    }
    return builder.TakeRoot();
}

bool JsonNode::HasKey(std::string_view key) const {
    // Also true for a member whose value is null, which IsMissing cannot tell from an absent one.
    return std::ranges::find(_keys, key) != _keys.end();
}

const JsonNode& JsonNode::operator[](std::string_view key) const {
    // Static, so the returned reference stays valid. It has no keys itself, so a chain such as
    // node["a"]["b"] ends here again when "a" is absent. A found child is referenced in place, and
    // a later Add may invalidate that reference.
    static const JsonNode PLACEHOLDER;
    const auto found = std::ranges::find(_keys, key);
    return found != _keys.end() ? _children[found - _keys.begin()] : PLACEHOLDER;
}

void JsonNode::Add(std::string_view key, JsonNode value) {
    if (const auto found = std::ranges::find(_keys, key); found != _keys.end()) {
        _children[found - _keys.begin()] = std::move(value);
        return;
    }
    // Name and value are appended together to keep both lists the same length.
    _keys.emplace_back(key);
    _children.push_back(std::move(value));
}

int JsonNode::AsInt(int whenMissing) const {
    // An object or array is not missing, so it does not give the fallback; its empty text is
    // converted instead.
    return IsMissing() ? whenMissing : CollectionExtensions::IntValue(_text, 0);
}

int64_t JsonNode::AsLong(int64_t whenMissing) const {
    return IsMissing() ? whenMissing : CollectionExtensions::LongValue(_text, 0);
}

float JsonNode::AsFloat(float whenMissing) const {
    return IsMissing() ? whenMissing : CollectionExtensions::FloatValue(_text, 0);
}

bool JsonNode::AsBool(bool whenMissing) const {
    // The second argument is the answer for a text that is no boolean word: true unless the text
    // is empty.
    return IsMissing() ? whenMissing : CollectionExtensions::BoolValue(_text, !_text.empty());
}

std::string JsonNode::ToString() const {
    std::string text;
    WriteTo(text);
    return text;
}

std::string JsonNode::ToStrictJson() const {
    return Engine::ReadableJson::Of(ToString()).text;
}

void JsonNode::WriteTo(std::string& out) const {
    if (IsMissing()) {
        // Written without quotes, so that reading it back gives a missing node and not the text
        // "null".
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
        // Recursive, so the stack grows with the depth of the tree. Parse bounds that depth, but a
        // tree built with Add has no such limit.
        _children[i].WriteTo(out);
    }
    out += IsObject() ? "}" : " ]";
}

} // namespace Halvora::Util
