/*
 * Copies a tree of game objects in two passes. CopyShape first makes every object and component
 * and records which copy belongs to which original; CopyFields then fills in the components'
 * fields with that record complete. Only after that does the copy join the scene, take its world
 * pose and refresh its active state.
 */
#include "engine/scene/cloner.h"

#include "engine/scene/component_type.h"

namespace Engine {

GameObject& Cloner::Clone(const GameObject& original, Transform* parent, const Pose* worldPose) {
    Cloner cloner;
    GameObject& copy = cloner.CopyShape(original, nullptr);
    cloner.CopyFields();

    copy._name += "(Clone)";
    copy.JoinScene(parent ? &parent->GetGameObject() : nullptr);
    if (worldPose) {
        // A world pose depends on the parent, so it is set after joining.
        copy._transform.SetPosition(worldPose->position);
        copy._transform.SetRotation(worldPose->rotation);
    }
    copy.RefreshActive();
    return copy;
}

GameObject& Cloner::CopyShape(const GameObject& original, GameObject* parent) {
    GameObject& copy = *new GameObject(original._name, parent);
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._transform.SetLocalPosition(original._transform.LocalPosition());
    copy._transform.SetLocalRotation(original._transform.LocalRotation());
    copy._transform.SetLocalScale(original._transform.LocalScale());
    _clones.Add(original, copy);
    _clones.Add(original._transform, copy._transform);

    for (const auto& component : original._components)
        CopyComponent(*component, copy);
    for (const GameObject* child : original._children)
        CopyShape(*child, &copy);
    return copy;
}

void Cloner::CopyComponent(Component& original, GameObject& owner) {
    std::unique_ptr<Component> made = original.GetComponentType().Create();
    const Component* candidate = made.get();
    // A class that does not declare its own type reports that of its base, and Create would then
    // make the base. Comparing the real types catches this.
    if (!candidate || typeid(*candidate) != typeid(original)) {
        original.ReportProblem("cannot be cloned: its class lacks DECLARE_COMPONENT or a default constructor");
        // A blank keeps the other components at their places.
        owner.Attach(MakeComponent<Component>());
        return;
    }
    made->_enabled = original._enabled;
    made->_sourceFile = original._sourceFile;
    made->_reportedMissing = original._reportedMissing;
    Component& copy = owner.Attach(std::move(made));
    _clones.Add(original, copy);
    // A component replaced by a blank never gets here, so its fields are not copied.
    _components.emplace_back(&original, &copy);
}

// A separate pass, because a field may refer to an object or component that is copied later than
// its owner.
void Cloner::CopyFields() const {
    for (const auto& [original, copy] : _components)
        for (const FieldInfo& field : original->GetComponentType().Fields())
            field.kind->copy(field.address(*original), field.address(*copy), _clones);
}

} // namespace Engine
