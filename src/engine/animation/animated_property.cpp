/*
 * Ties the tracks of a keyframed clip to the transforms, active flags and component fields that
 * they move. FindAll resolves each track by its path and property, and keeps the value found there
 * as the original. Apply then samples the track and writes through Set, and Restore writes the
 * original back through the same Set. Binding therefore has to happen before anything is applied,
 * or a moved value would be taken for the original. The tracks are held by pointer, so the clip
 * has to outlive the properties, with its track list unchanged.
 */
#include "engine/animation/animated_property.h"

#include "engine/animation/keyframe_clip.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

#include <fmt/format.h>

#include <cstring>

namespace Engine {
namespace {

// Takes a trailing ".x" or ".r" and the like off the property.
std::optional<int> SplitChannel(std::string_view& property) {
    // The place in this list modulo 4 is the channel, so both spellings agree: y is at 1 and g at
    // 5, and both give 1.
    constexpr std::string_view CHANNELS = "xyzwrgba";
    if (property.size() < 2 || property[property.size() - 2] != '.' || CHANNELS.find(property.back()) == CHANNELS.npos)
        return std::nullopt;
    const int channel = static_cast<int>(CHANNELS.find(property.back()) % 4);
    property.remove_suffix(2);
    return channel;
}

// How many floats make up a field of that type; 0 for one that is not made of them.
int FloatsIn(const std::type_info& type) {
    if (type == typeid(Vec4) || type == typeid(Color))
        return 4;
    return type == typeid(Vec3) ? 3 : type == typeid(Vec2) ? 2 : type == typeid(float) ? 1 : 0;
}

} // namespace

// Tracks that cannot be bound are left out, so the result may be shorter than the clip's track
// list and must not be indexed alongside it.
std::vector<AnimatedProperty> AnimatedProperty::FindAll(const Component& player, const KeyframeClip& clip) {
    std::vector<AnimatedProperty> properties;
    properties.reserve(clip.tracks.size());
    for (const ClipTrack& track : clip.tracks)
        if (const auto property = Find(player, track))
            properties.push_back(*property);
    return properties;
}

std::optional<AnimatedProperty> AnimatedProperty::Find(const Component& player, const ClipTrack& track) {
    AnimatedProperty found;
    found._track = &track;
    found._isOnPlayer = track.path.empty();
    found._object = found._isOnPlayer ? &player.GetGameObject() : player.GetGameObject().Find(track.path);
    if (!found._object) {
        player.ReportProblem(fmt::format("its clip moves \"{}\", which is not below it", track.path));
        return std::nullopt;
    }
    // The channel comes off first, so that the dot searched for next can only part a component
    // from its field. "Light.color.g" becomes channel 1 and "Light.color", which goes to
    // BindToField; "position.y" becomes "position", which goes to BindToObject.
    std::string_view property = track.property;
    found._channel = SplitChannel(property);
    const std::size_t dot = property.find('.');
    const bool isBound = dot == property.npos ? found.BindToObject(property)
                                              : found.BindToField(property.substr(0, dot), property.substr(dot + 1));
    // An absent channel compares less than any width and passes. Channel 2 on a field of two
    // floats is refused, and so is any channel on a bool field, whose width is 0.
    if (!isBound || found._channel >= found._width) {
        player.ReportProblem(
            fmt::format("its clip cannot animate \"{}\" of {}", track.property, found._object->Name()));
        return std::nullopt;
    }
    found._original = found.Get();
    return found;
}

void AnimatedProperty::Apply(float seconds) const {
    // The on/off kinds ask for their sample with a different flag than the numeric ones. A track
    // for a single channel has its number in x, but Set reads it from the channel's own place,
    // hence the spreading.
    const Vec4 sample = _track->Sample(seconds, _kind == Kind::Active || _kind == Kind::Flag);
    Set(_channel ? Vec4(sample.x) : sample);
}

void AnimatedProperty::Restore() const {
    // A clip that ends by hiding its own object means it to stay hidden.
    if (_kind != Kind::Active || !_isOnPlayer)
        Set(_original);
}

// Leaves the width at its default of 3, by which Find refuses "position.w".
bool AnimatedProperty::BindToObject(std::string_view property) {
    constexpr std::pair<std::string_view, Kind> KINDS[] = {
        {"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale}, {"active", Kind::Active}};
    const auto* found = std::ranges::find(KINDS, property, [](const auto& entry) { return entry.first; });
    if (found == std::end(KINDS))
        return false;
    _kind = found->second;
    return true;
}

// Takes the first component on the object that is of the named type or derived from it. The field
// is kept as a raw address inside that component, so it may be used only while the component
// lives; Set checks that before writing.
bool AnimatedProperty::BindToField(std::string_view componentName, std::string_view fieldName) {
    const ComponentType* type = ComponentType::Find(componentName);
    const FieldInfo* field = type ? type->FindField(fieldName) : nullptr;
    if (!field)
        return false;
    const auto& components = _object->Components();
    const auto owner =
        std::ranges::find_if(components, [&](const auto& one) { return one->GetComponentType().IsA(*type); });
    if (owner == components.end())
        return false;
    _component = owner->get();
    _field = field->address(**owner);
    _kind = field->kind->type == typeid(bool) ? Kind::Flag : Kind::Numbers;
    _width = FloatsIn(field->kind->type);
    // A bool counts no floats and is accepted by its kind. Any other type without floats cannot be
    // animated.
    return _kind == Kind::Flag || _width > 0;
}

Vec4 AnimatedProperty::Get() const {
    const Transform& transform = _object->GetTransform();
    Vec4 numbers;
    switch (_kind) {
    case Kind::Position:
        return {transform.LocalPosition(), 0};
    case Kind::Rotation:
        return {transform.LocalEulerAngles(), 0};
    case Kind::Scale:
        return {transform.LocalScale(), 0};
    case Kind::Active:
        return Vec4(_object->IsActiveSelf());
    case Kind::Flag:
        return Vec4(*static_cast<const bool*>(_field));
    case Kind::Numbers:
        // Copies no more than the field holds; four floats read from a narrower field would run
        // past its end.
        std::memcpy(&numbers.x, _field, sizeof(float) * _width);
    }
    return numbers;
}

// Does nothing once the object is gone, or the component for a track bound to a field. With a
// channel, only that number changes: value 5 on channel 1 turns a position of (1, 2, 3) into (1,
// 5, 3).
void AnimatedProperty::Set(Vec4 value) const {
    if (!_object || (_field && !_component))
        return;
    if (_channel) {
        // Angles read back from a rotation need not be the ones that were written.
        Vec4 whole = _kind == Kind::Rotation ? _original : Get();
        whole[*_channel] = value[*_channel];
        value = whole;
    }
    Transform& transform = _object->GetTransform();
    switch (_kind) {
    case Kind::Position:
        return transform.SetLocalPosition(value);
    case Kind::Rotation:
        return transform.SetLocalEulerAngles(value);
    case Kind::Scale:
        return transform.SetLocalScale(value);
    case Kind::Active:
        return _object->SetActive(value.x != 0);
    case Kind::Flag:
        *static_cast<bool*>(_field) = value.x != 0;
        break;
    case Kind::Numbers:
        std::memcpy(_field, &value.x, sizeof(float) * _width);
        break;
    }
    // Only the two field kinds get here, the others having returned above. The component has to be
    // told, since its memory was written directly.
    _component->OnFieldsChanged();
}

} // namespace Engine
