#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvora::Util {

// A JSON tree in which every scalar is a text, converted by whoever reads it; table rows and save records are read and
// written through it. Asking for a member that is not there gives a placeholder that reads as 0, false or "", or as
// the fallback given. Objects keep their members in order.
class JsonNode {
public:
    JsonNode() = default;
    JsonNode(std::string text) : _kind(Kind::Scalar), _text(std::move(text)) {}
    JsonNode(const char* text) : JsonNode(std::string(text)) {}
    JsonNode(bool value) : JsonNode(value ? "true" : "false") {}
    JsonNode(int value);
    JsonNode(int64_t value);
    JsonNode(float value);
    JsonNode(double value);

    static JsonNode Object() { return JsonNode(Kind::Object); }
    static JsonNode Array() { return JsonNode(Kind::Array); }
    // A text in which the reader put U+FFFD for what it could not hold.
    static JsonNode Mended(std::string text);
    // Nothing when the text is not well-formed. Otherwise a value that a strict reader cannot hold costs only itself:
    // a number too large for a double is the text of its digits, which converts to no number, and a string with a
    // lone UTF-16 surrogate, an unknown escape or bytes that are not UTF-8 is mended. Whatever nests deeper than any
    // record does is left out: the array or object at the deepest level kept stays empty.
    static std::optional<JsonNode> Parse(std::string_view text);

    // True for the placeholder, and for JSON's null.
    bool IsMissing() const { return _kind == Kind::Missing; }
    bool IsObject() const { return _kind == Kind::Object; }
    bool IsArray() const { return _kind == Kind::Array; }

    bool HasKey(std::string_view key) const;
    const JsonNode& operator[](std::string_view key) const;
    // The member names of an object; Children has their values in the same order.
    const std::vector<std::string>& Keys() const { return _keys; }
    const std::vector<JsonNode>& Children() const { return _children; }

    // Sets an object's member; a name used before keeps its place.
    void Add(std::string_view key, JsonNode value);
    // Appends to an array.
    void Add(JsonNode item) { _children.push_back(std::move(item)); }

    const std::string& Text() const { return _text; }
    // True for a text that the reader mended: it is not what was stored.
    bool IsMended() const { return _isMended; }
    // The fallback stands for a missing node only: a text that is no number reads as 0.
    int AsInt(int whenMissing = 0) const;
    int64_t AsLong(int64_t whenMissing = 0) const;
    float AsFloat(float whenMissing = 0) const;
    // Every text but "false" and "" is true, "0" included.
    bool AsBool(bool whenMissing = false) const;

    // The text form of the save files, with every scalar quoted: {"a":"1", "b":[ "2", "3" ]}
    std::string ToString() const;
    // The same as strict JSON, which other programs require: control characters escaped, and what strict JSON cannot
    // hold mended.
    std::string ToStrictJson() const;

private:
    enum class Kind { Missing, Scalar, Object, Array };

    explicit JsonNode(Kind kind) : _kind(kind) {}
    void WriteTo(std::string& out) const;

    Kind _kind = Kind::Missing;
    std::string _text;
    bool _isMended = false;
    std::vector<std::string> _keys;
    std::vector<JsonNode> _children;
};

} // namespace Halvora::Util
