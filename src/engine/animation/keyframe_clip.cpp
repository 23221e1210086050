/*
 * Reads clips from data nodes and samples their tracks. A track whose keys are absent or out of
 * order is emptied by its own Read, and Complete then drops it, so the tracks that remain have at
 * least one key and run forward in time. Complete also fills in a length that was not given and
 * sorts the events, which the playhead's search relies on.
 */
#include "engine/animation/keyframe_clip.h"

#include "engine/animation/animated_property.h"
#include "engine/core/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

#include <fmt/format.h>

namespace Engine {
namespace {

bool IsEasingName(const DataNode& node) {
    // Text that begins with '#' is a colour, and so a value.
    return node.IsText() && !node.AsText().starts_with('#');
}

Vec4 ReadSingleValue(const DataNode& node) {
    if (node.IsText()) {
        const auto color = ReadAs<Color>(node);
        return {color.r, color.g, color.b, color.a};
    }
    return Vec4(node.IsBool() ? static_cast<float>(node.AsBool()) : node.AsFloat());
}

} // namespace

void ClipEvent::Send(GameObject& object) const {
    CallMethod(object, call, {intValue, floatValue, text});
}

void ClipKey::Read(const DataNode& node) {
    std::size_t count = node.IsList() ? node.Size() : 0;
    // The easing is taken off the end first, so that count covers just the time and the values:
    // [0.3, 1, "OutBack"] leaves 2.
    if (count > 0 && IsEasingName(node.Item(count - 1)))
        ease = ReadAs<Easing>(node.Item(--count));
    if (count < 2 || count > 5)
        return node.Fail("expected a time and one to four values");
    time = node.Item(0).AsFloat();
    if (count == 2) {
        value = ReadSingleValue(node.Item(1));
        return;
    }
    // A colour given without its alpha is opaque.
    value.w = 1;
    for (std::size_t i = 1; i < count; ++i)
        value[static_cast<int>(i) - 1] = node.Item(i).AsFloat();
}

Vec4 ClipTrack::Sample(float seconds, bool holdKeys) const {
    // A time that falls exactly on a key starts from that key. Before the first key its value
    // holds, so the list must not be empty here.
    const auto to = std::ranges::upper_bound(keys, seconds, {}, &ClipKey::time);
    if (to == keys.begin())
        return to->value;
    const ClipKey& from = *std::prev(to);
    if (to == keys.end() || holdKeys)
        return from.value;
    // The later key's easing governs the way to it. Unclamped, because the Back and Elastic curves
    // leave 0..1 on purpose.
    return LerpUnclamped(from.value, to->value,
                         Ease(to->ease.value_or(ease), InverseLerp(from.time, to->time, seconds)));
}

void ClipTrack::Read(const DataNode& node) {
    ReadFields(node, *this);
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &ClipKey::time)) {
        node.Fail("a track needs keys, in order of time");
        keys.clear();
    }
}

void KeyframeClip::Read(const DataNode& node) {
    ReadFields(node, *this);
    Complete(node);
}

void KeyframeClip::Validate(const Component& player) const {
    // The properties found are dropped; the call is made for the problems it reports.
    AnimatedProperty::FindAll(player, *this);
    for (const ClipEvent& event : events)
        if (!HasMethod(player.GetGameObject(), event.call))
            player.ReportProblem(fmt::format("no component here has the clip event's method \"{}\"", event.call));
}

void KeyframeClip::Complete(const DataNode& node) {
    std::erase_if(tracks, [](const ClipTrack& track) { return track.keys.empty(); });
    // The keys are in order, so the last one of each track is its latest: tracks that end at 0.3
    // and 0.5 give 0.5.
    if (length <= 0)
        for (const ClipTrack& track : tracks)
            length = std::max(length, track.keys.back().time);
    // By insertion, so that events of one moment stay in the order in which they were written.
    for (auto event = events.begin(); event != events.end(); ++event)
        std::rotate(std::ranges::upper_bound(events.begin(), event, event->time, {}, &ClipEvent::time), event,
                    event + 1);
    // Once sorted, the first and last events bound all the others.
    if (!events.empty() && (events.front().time < 0 || events.back().time > 1))
        node.Fail("the times of events run from 0 to 1");
}

} // namespace Engine
