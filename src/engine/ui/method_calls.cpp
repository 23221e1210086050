/*
 * Turns calls wired in data into method calls on scene objects. Read fills the list; Invoke and
 * Validate both search through FindReceiver and report each call it cannot place, but Validate
 * calls nothing. The search is made anew for each call, so changes in the hierarchy count from the
 * next call on.
 */
#include "engine/ui/method_calls.h"

#include "engine/scene/component_type.h"
#include "engine/scene/references.h"

namespace Engine {
namespace {

GameObject* FindReceiver(const MethodCall& call, const Component& sender) {
    // A given target is final: if it lacks the method, the search does not climb to its parents.
    if (call.target)
        return HasMethod(*call.target, call.method) ? call.target.Get() : nullptr;
    GameObject* object = &sender.GetGameObject();
    while (object && !HasMethod(*object, call.method))
        object = object->Parent();
    return object;
}

void ReportMissing(const MethodCall& call, const Component& sender) {
    sender.ReportProblem("nothing answers to the method \"" + call.method + "\"");
}

} // namespace

void MethodCalls::Read(const DataNode& node) {
    const auto add = [this](const DataNode& item) {
        calls.push_back(item.IsText() ? MethodCall{item.AsText(), nullptr, 0, {}} : ReadAs<MethodCall>(item));
    };
    // Reading again replaces the earlier calls, and null leaves the list empty.
    calls.clear();
    if (node.IsList())
        node.ForEachItem(add);
    else if (!node.IsNull())
        add(node);
}

void MethodCalls::Invoke(Component& sender) const {
    for (const MethodCall& call : calls) {
        if (GameObject* receiver = FindReceiver(call, sender))
            CallMethod(*receiver, call.method, {static_cast<int>(call.number), call.number, call.text, &sender});
        else
            ReportMissing(call, sender);
    }
}

void MethodCalls::Validate(const Component& sender) const {
    for (const MethodCall& call : calls)
        if (!FindReceiver(call, sender))
            ReportMissing(call, sender);
}

} // namespace Engine
