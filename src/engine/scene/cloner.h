#pragma once

#include "engine/scene/references.h"

#include <utility>
#include <vector>

namespace Engine {

// Copies a branch of objects for Instantiate: first its shape, then the declared fields, so that references within the
// branch can be pointed at their copies, and only then lets it into the scene.
class Cloner {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    static GameObject& Clone(const GameObject& original, Transform* parent, const Pose* worldPose);

private:
    GameObject& CopyShape(const GameObject& original, GameObject* parent);
    void CopyComponent(Component& original, GameObject& owner);
    void CopyFields() const;

    CloneMap _clones;
    std::vector<std::pair<Component*, Component*>> _components;
};

} // namespace Engine
