/*
 * Runs a component's life cycle from a few flags, and handles its delayed calls and problem
 * reports. FollowObjectState compares those flags with the state of the object and fires the hooks
 * that are due; SetEnabled, Retire and GameObject's activation code go through it. Problems end in
 * ReportProblem, whose counter, shared by all components, is how IsWhole learns that Validate
 * complained. Delayed calls go to Scene, filed under this component and, when they have one, a
 * method name.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace Engine {

const ComponentType& Component::StaticComponentType() {
    static const ComponentType type("Component", nullptr, nullptr);
    return type;
}

const ComponentType& Component::GetComponentType() const {
    return StaticComponentType();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    FollowObjectState();
}

void Component::CallLater(float seconds, std::function<void()> callback) {
    Scene::Schedule(*this, seconds, {}, std::move(callback));
}

void Component::CallLater(float seconds, std::string_view methodName) {
    const MethodInfo* method = GetComponentType().FindMethod(methodName);
    if (!method)
        return ReportProblem(fmt::format("has no method \"{}\"", methodName));
    // A method that takes a parameter gets the empty argument: zero, empty text or null. The
    // captured pointer leads into the type's method list, so it would dangle if methods were added
    // to the type after that.
    Scene::Schedule(*this, seconds, method->name, [this, method] { method->call(*this, {}); });
}

void Component::CancelCalls(std::string_view methodName) {
    // An empty name stops here, because the overload without parameters passes Unschedule exactly
    // that, and a callback without a method name is filed under it too.
    if (!methodName.empty())
        Scene::Unschedule(*this, methodName);
}

void Component::CancelCalls() {
    Scene::Unschedule(*this, {});
}

void Component::ReportProblem(std::string_view problem, std::source_location origin) const {
    ++_problemCount;
    const std::string message = fmt::format("[{}] {}: {}", GetComponentType().Name(), _object->Path(), problem);
    Log::Write(LogType::Error, _sourceFile.empty() ? message : fmt::format("{} (in {})", message, _sourceFile), origin);
}

void Component::ReportMissingParts(std::initializer_list<std::string_view> fields, std::source_location origin) const {
    std::string missing;
    bool reportedBefore = false;
    for (const std::string_view name : fields) {
        const FieldInfo* field = GetComponentType().FindField(name);
        if (!field)
            ReportProblem(fmt::format("has no field {} to check", name), origin);
        else if (!field->IsUnsetReference(*this))
            continue;
        else if (WasReportedMissing(name))
            reportedBefore = true;
        else
            missing += fmt::format("{}{}", missing.empty() ? "" : ", ", name);
    }
    // With fields a, b and c, where a was named earlier, b is empty and c is set, the line reads
    // "has no b". If a alone is empty, nothing is logged but the count still rises, so IsWhole
    // does not take the component for whole.
    if (!missing.empty())
        ReportProblem("has no " + missing, origin);
    else if (reportedBefore)
        ++_problemCount;
}

bool Component::IsPartName(std::string_view field) {
    static constexpr std::string_view PREFIXES[] = {"BTN_", "IMG_", "TMP_", "GO_", "RTF_", "TF_", "HLG_", "AMT_"};
    return std::ranges::any_of(PREFIXES, [field](std::string_view prefix) {
        return field.size() > prefix.size() && field.starts_with(prefix);
    });
}

bool Component::WasReportedMissing(std::string_view field) const {
    const std::vector<FieldInfo>& fields = GetComponentType().Fields();
    // The mask has 64 bits and a shift by 64 or more is undefined, hence the second bound. The
    // loop goes on past a name whose bit is clear, as a class may hide a base field of the same
    // name.
    for (std::size_t i = 0; i < fields.size() && i < 64; ++i)
        if (fields[i].name == field && (_reportedMissing >> i & 1U) != 0)
            return true;
    return false;
}

void Component::MarkReportedMissing(std::size_t fieldIndex) {
    if (fieldIndex < 64)
        _reportedMissing |= std::uint64_t{1} << fieldIndex;
}

bool Component::IsWhole() const {
    [[clang::no_destroy]] static std::set<ObjectId> lacking;
    if (lacking.contains(InstanceId()))
        return false;
    // Only failures are remembered. A component found whole is validated again at the next call,
    // so a part lost later is still noticed.
    const int before = _problemCount;
    Validate();
    if (_problemCount == before)
        return true;
    lacking.insert(InstanceId());
    return false;
}

void Component::ReportMissing(std::string_view field) const {
    [[clang::no_destroy]] static std::set<std::pair<ObjectId, std::string>, std::less<>> reported;
    if (!WasReportedMissing(field) && reported.emplace(InstanceId(), field).second)
        ReportProblem(fmt::format("has no {}", field));
}

// Brings the hooks up to date with the flags. Any hook may change the flags again, so each step reads them afresh.
void Component::FollowObjectState() {
    // The flag is set before the hook, so that a switch made inside Awake does not start it a
    // second time.
    if (!_awoken && !_retired && _object->IsActiveInHierarchy()) {
        _awoken = true;
        Awake();
    }
    // Computed after Awake on purpose: if Awake disables the component, this is false, equals
    // _live, and OnEnable does not run.
    const bool live = IsActiveAndEnabled() && !_retired;
    if (live == _live)
        return;
    // Stored before the hooks for the sake of nested calls. If OnEnable disables the component,
    // the inner call sees _live as true, delists it and runs OnDisable, and the outer call has
    // nothing left to do.
    _live = live;
    if (live) {
        Scene::Enlist(*this);
        OnEnable();
    } else {
        Scene::Delist(*this);
        OnDisable();
    }
}

void Component::Retire() {
    if (std::exchange(_retired, true))
        return;
    // With _retired set, this can no longer wake or enable the component; it can only run the
    // OnDisable that is still owed.
    FollowObjectState();
    if (_awoken)
        OnDestroy();
    // Last, so that routines started by OnDisable or OnDestroy are stopped as well.
    StopAllRoutines();
}

} // namespace Engine
