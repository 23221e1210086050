#pragma once

#include "engine/core/asset.h"
#include "engine/core/data_node.h"
#include "engine/core/ref.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class GameObject;

// A template's parsed file, kept because it is laid down again under every object that names it as its base.
struct TemplateSource {
    static constexpr std::string_view EXTENSIONS[] = {".template.json"};
    static Asset<TemplateSource> FromFile(const std::string& path, const std::string& file);

    std::string name;
    DataFile file;
};

// Turns a template or scene file into objects. It first makes every object and component, laying each description over
// that of its base; then it reads the fields in the same order, so a reference may name any object of the finished
// tree.
class ObjectBuilder {
public:
    // `root` is a fresh object that has not joined the scene.
    static void Build(GameObject& root, const DataFile& file);

private:
    // The file being laid down, and the object that its outermost description applies to.
    struct Source {
        const DataFile& file;
        GameObject& root;
    };

    struct PendingFields {
        Ref<Component> component;
        GameObject* fileRoot;
        const nlohmann::ordered_json* fields;
        std::string place;
    };

    void Describe(GameObject& object, const DataNode& description, const Source& source);
    void ApplyBase(GameObject& object, const DataNode& base);
    void ApplyMember(GameObject& object, std::string_view key, const DataNode& value, const Source& source);
    void DescribeComponent(GameObject& object, std::string_view key, const DataNode& fields, const Source& source);
    void ReadFields(const PendingFields& pending);
    void BindByName(GameObject& root) const;

    std::vector<PendingFields> _pending;
    // The fields that the data sets, null included, which are not bound by name.
    std::set<std::pair<const Component*, std::string_view>> _given;
    std::vector<const TemplateSource*> _openBases;
};

} // namespace Engine
