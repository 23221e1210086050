/*
 * Lays a description and its chain of bases onto a tree of objects, then fills in the components.
 * Describe applies the base before the object's own members, so that the outer data wins, and it
 * is called again for children and overrides. Component fields are only queued on the way,
 * together with the root of the file they come from. Build reads them once the tree is complete,
 * and last of all binds references that are still unset to descendants by name.
 */
#include "engine/scene/object_builder.h"

#include "engine/core/resources.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/references.h"

#include <fmt/core.h>

#include <charconv>
#include <set>

namespace Engine {
namespace {

// Climbs the parents and joins the names on the way back: an Icon in a Row under the root gives
// "Row/Icon". The object must be the root or lie below it, or the climb runs past the top.
std::string PathWithin(const GameObject& object, const GameObject& root) {
    if (&object == &root)
        return ".";
    return object.Parent() == &root ? object.Name() : PathWithin(*object.Parent(), root) + '/' + object.Name();
}

// "SphereCollider" is the object's first of that type, "SphereCollider#2" its second.
struct ComponentKey {
    const ComponentType* type = nullptr;
    int ordinal = 1;

    // Without a '#' the whole key is the type and the ordinal stays 1. For "SphereCollider#2" the
    // mark is at 14 and the digits are read from 15 on. Text that is no number also leaves the
    // ordinal at 1.
    explicit ComponentKey(std::string_view key) {
        const std::size_t mark = key.find('#');
        type = ComponentType::Find(key.substr(0, mark));
        if (mark != std::string_view::npos)
            std::from_chars(key.data() + mark + 1, key.data() + key.size(), ordinal);
    }

    Component* FindOn(const GameObject& object) const {
        int seen = 0;
        for (const auto& component : object.Components())
            if (&component->GetComponentType() == type && ++seen == ordinal)
                return component.get();
        return nullptr;
    }
};

// A file by its name below the assets folder, kept for the life of the process.
std::string_view KeptName(const DataFile& file) {
    // The views handed out point into the strings of this set, whose nodes never move. A name met
    // again gives the entry that is already there.
    [[clang::no_destroy]] static std::set<std::string, std::less<>> names;
    std::string_view name = file.Name();
    // The character after the root must be a slash, so a root "assets" shortens "assets/UI/Row" to
    // "UI/Row" but leaves "assets2/Row" alone.
    for (const std::string& root : Resources::Roots())
        if (name.starts_with(root) && name.size() > root.size() && name[root.size()] == '/') {
            name.remove_prefix(root.size() + 1);
            break;
        }
    return *names.emplace(name).first;
}

} // namespace

Asset<TemplateSource> TemplateSource::FromFile(const std::string& path, const std::string& file) {
    DataFile data = DataFile::Open(file);
    if (!data.IsValid())
        return nullptr;
    // The name is the last part of the path, "Row" for "UI/Row". Without a slash, npos + 1 wraps
    // to 0 and the whole path is taken.
    return std::make_shared<TemplateSource>(TemplateSource{path.substr(path.find_last_of('/') + 1), std::move(data)});
}

void ObjectBuilder::Build(GameObject& root, const DataFile& file) {
    ObjectBuilder builder;
    builder.Describe(root, file.Root(), {file, root});
    // Entries are in the order in which descriptions were laid down, a base's before those over
    // it, so where both set a field the outer value is read last and stays. Binding by name has to
    // wait until all of them are read, as it fills only what is still unset.
    for (const PendingFields& pending : builder._pending)
        builder.ReadFields(pending);
    builder.BindByName(root);
}

void ObjectBuilder::Describe(GameObject& object, const DataNode& description, const Source& source) {
    // A base's own name never replaces one given further out.
    if (description.Has("name") && (_openBases.empty() || &object != &source.root))
        object._name = description.Member("name").AsText();

    // Made after the name is set, so that messages about this object's members show it.
    const std::string place = fmt::format("{}, object {}", source.file.Name(), PathWithin(object, source.root));
    const DataNode node(description.Json(), place);
    // The base goes first, so that its objects and components exist when this description changes,
    // overrides or removes them.
    if (node.Has("base"))
        ApplyBase(object, node.Member("base"));
    node.ForEachMember([&](std::string_view key, const DataNode& value) { ApplyMember(object, key, value, source); });
}

void ObjectBuilder::ApplyBase(GameObject& object, const DataNode& base) {
    const auto source = ReadAs<Asset<TemplateSource>>(base);
    if (!source)
        return;
    // Only bases that are being laid down at this moment count, so two children may share one. If
    // X is built on Y and Y on X, building X opens Y, then X, and stops at the second Y instead of
    // recursing without end.
    if (std::ranges::find(_openBases, source.get()) != _openBases.end())
        return base.Fail("the template is built on itself");
    // Used when no description further out gave a name. The outermost base gets here first, so its
    // file name wins over those of the bases beneath it.
    if (object._name.empty())
        object._name = source->name;
    _openBases.push_back(source.get());
    // The base's file comes with this object as its root, so its messages and reference lookups
    // are bounded by the object and not by the file that named the base.
    Describe(object, source->file.Root(), {source->file, object});
    _openBases.pop_back();
}

void ObjectBuilder::ApplyMember(GameObject& object, std::string_view key, const DataNode& value, const Source& source) {
    if (key == "active") {
        // Written straight to the field, since SetActive would run hooks on an object that is
        // still being built.
        object._activeSelf = value.AsBool();
    } else if (key == "layer") {
        object._layer = Layers::Read(value);
    } else if (key == "position") {
        object._transform.SetLocalPosition(ReadAs<Vec3>(value));
    } else if (key == "rotation") {
        object._transform.SetLocalRotation(ReadAs<Quat>(value));
    } else if (key == "scale") {
        object._transform.SetLocalScale(ReadAs<Vec3>(value));
    } else if (key == "components") {
        value.ForEachMember(
            [&](std::string_view type, const DataNode& fields) { DescribeComponent(object, type, fields, source); });
    } else if (key == "children") {
        // The child starts without a name, and its description or else its base supplies one. It
        // keeps the same source, so references in it can be looked up as far as this file's root.
        value.ForEachItem([&](const DataNode& child) { Describe(*new GameObject({}, &object), child, source); });
    } else if (key == "overrides") {
        value.ForEachMember([&](std::string_view path, const DataNode& description) {
            if (GameObject* target = object.Find(path))
                Describe(*target, description, source);
            else
                description.Fail("there is no such object to override");
        });
    } else if (key != "name" && key != "base" && key != "abstract") {
        value.Fail("no such field");
    }
}

// Changes the component that the key names, or adds it if the object has none. If the base brought
// one SphereCollider, "SphereCollider" sets fields on that one, "SphereCollider#2" adds another,
// and a null value for "SphereCollider" removes it.
void ObjectBuilder::DescribeComponent(GameObject& object, std::string_view key, const DataNode& fields,
                                      const Source& source) {
    const ComponentKey wanted(key);
    if (!wanted.type)
        return fields.Fail("no such component");

    Component* component = wanted.FindOn(object);
    if (fields.IsNull())
        return component ? object.Erase(*component) : fields.Fail("there is no such component to remove");
    if (!component) {
        std::unique_ptr<Component> made = wanted.type->Create();
        if (!made)
            return fields.Fail("the component is abstract");
        component = &object.Attach(std::move(made));
        // Set only by the file that adds the component; files that later change its fields leave
        // it as it is.
        component->_sourceFile = KeptName(source.file);
    }
    std::string place =
        fmt::format("{}, object {}, component {}", source.file.Name(), PathWithin(object, source.root), key);
    // The JSON is kept by pointer and must stay alive until the fields are read.
    _pending.push_back({component, &source.root, &fields.Json(), std::move(place)});
}

void ObjectBuilder::ReadFields(const PendingFields& pending) {
    Component* component = pending.component;
    // A description further out may have removed the component after its fields were queued.
    if (!component)
        return;
    const ReferenceScope scope(component->GetGameObject(), *pending.fileRoot);
    DataNode(*pending.fields, pending.place, &scope).ForEachMember([&](std::string_view name, const DataNode& value) {
        if (const FieldInfo* field = component->GetComponentType().FindField(name)) {
            field->kind->read(value, field->address(*component));
            // Null counts as given too, which lets BindByName tell a part left out on purpose from
            // a forgotten one.
            _given.emplace(component, field->name);
            // A reference that finds nothing has been reported by the read.
            if (!value.IsNull() && field->IsUnsetReference(*component))
                component->MarkReportedMissing(
                    static_cast<std::size_t>(field - component->GetComponentType().Fields().data()));
        } else if (name == "enabled")
            component->_enabled = value.AsBool();
        else
            value.Fail("no such field");
    });
}

// A reference that the data leaves unset takes the descendant that is named exactly like the field. A part that finds
// none is named in one line for the component, here, once for the template: its clones copy the fields as they are. A
// part that the data sets to null is one that the component does without.
void ObjectBuilder::BindByName(GameObject& root) const {
    // Inactive objects are included, as they need their references just the same when they are
    // activated later.
    for (Component* component : root.GetComponentsInChildren<Component>(true)) {
        const ComponentType& type = component->GetComponentType();
        std::string missing;
        for (const FieldInfo& field : type.Fields()) {
            if (!field.IsUnsetReference(*component))
                continue;
            if (GameObject* namesake = component->GetGameObject().Find(field.name)) {
                field.kind->bind(*namesake, field.address(*component));
            } else if (Component::IsPartName(field.name) && type.FindField(field.name) == &field &&
                       !_given.contains({component, field.name})) {
                // Reached only for a part that the data does not mention. Where several fields of
                // a type share a name, only the one that FindField returns is reported, so a name
                // appears once.
                component->MarkReportedMissing(static_cast<std::size_t>(&field - type.Fields().data()));
                missing += fmt::format("{}{}", missing.empty() ? "" : ", ", field.name);
            }
        }
        if (!missing.empty())
            component->ReportProblem("has no " + missing);
    }
}

} // namespace Engine
