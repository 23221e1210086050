/*
 * Finds and deletes child objects, and resets or copies local transforms. FindDeepChild tries the
 * path right below its start before descending, so a match there wins over deeper ones.
 */
#include "common/extensions/transforms.h"

namespace Tavrel::Common::Exrensions {
namespace {

// Splits at the first slash: "Arm/Hand" looks for a child Arm, then for Hand below it. The first
// child with a matching name decides: if the rest of the path is missing there, a later sibling of
// the same name is not tried.
GameObject* FollowPath(const GameObject& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (GameObject* child : parent.Children())
        if (child->Name() == path.substr(0, slash))
            return slash == std::string_view::npos ? child : FollowPath(*child, path.substr(slash + 1));
    return nullptr;
}

} // namespace

void DeleteChildren(const GameObject& self) {
    for (GameObject* child : self.Children())
        Destroy(child);
}

void DeleteChildren(const Transform& self) {
    DeleteChildren(self.GetGameObject());
}

Transform* FindDeepChild(const Transform& aParent, std::string_view aName) {
    if (GameObject* found = FollowPath(aParent.GetGameObject(), aName))
        return &found->GetTransform();
    // Depth first: one child's whole subtree is searched before the next child.
    for (const GameObject* child : aParent.GetGameObject().Children())
        if (Transform* found = FindDeepChild(child->GetTransform(), aName))
            return found;
    return nullptr;
}

Transform& ResetTRS(Transform& t) {
    t.SetLocalPosition(VEC_ZERO);
    t.SetLocalRotation(QUAT_IDENTITY);
    t.SetLocalScale(VEC_ONE);
    return t;
}

// Copies local values, so objects under different parents can still end up apart in the world.
Transform& SetTRS(Transform& self, const Transform& other) {
    self.SetLocalPosition(other.LocalPosition());
    self.SetLocalScale(other.LocalScale());
    self.SetLocalRotation(other.LocalRotation());
    return self;
}

} // namespace Tavrel::Common::Exrensions
