/*
 * Finds the object that a reference in data names. Text after '@' goes to the templates; other
 * text is looked up through the scope that the node carries, and without a scope nothing is found.
 */
#include "engine/scene/references.h"

#include "engine/scene/templates.h"

namespace Engine {

GameObject* ReferenceScope::Resolve(const DataNode& node) {
    if (node.IsNull())
        return nullptr;
    const std::string_view path = node.AsText();
    if (path.starts_with('@')) {
        if (!Templates::Exists(path.substr(1)))
            node.Fail("there is no template \"" + node.AsText().substr(1) + "\"");
        return Templates::TryLoad(path.substr(1));
    }
    GameObject* target = node.Scope() ? node.Scope()->Find(path) : nullptr;
    if (!target && node.IsText())
        node.Fail("there is no object \"" + node.AsText() + "\"");
    return target;
}

GameObject* ReferenceScope::Find(std::string_view path) const {
    if (path == ".")
        return &_object;
    if (path == "..")
        return _object.Parent();
    if (path.starts_with('^')) {
        GameObject* outermost = &_fileRoot;
        while (outermost->Parent())
            outermost = outermost->Parent();
        // The climb goes past the file's root, because the file may be laid down inside a larger
        // tree.
        return outermost->Find(path.substr(1));
    }
    // The nearest match wins. The file's root must be the object or one of its ancestors, as only
    // reaching it ends the loop.
    for (GameObject* from = &_object;; from = from->Parent()) {
        if (GameObject* found = from->Find(path))
            return found;
        if (from == &_fileRoot)
            return path == "/" || path == from->Name() ? from : nullptr;
    }
}

} // namespace Engine
