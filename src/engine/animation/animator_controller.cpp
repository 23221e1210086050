/*
 * Reads an animator controller and turns the names in it into indices, so that the animator can
 * reach parameters and target states directly while playing. States compute their hashes as they
 * are read; linking follows once the whole controller is in, since a transition may lead to a
 * state further down. Names that lead nowhere are reported at their place in the data.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/resources.h"

#include <fmt/format.h>

namespace Engine {
namespace {

template <class Items, class Value, class Projection>
int IndexOf(const Items& items, const Value& value, Projection projection) {
    const auto found = std::ranges::find(items, value, projection);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// An empty name is allowed and leaves the index at -1, for which Animator::ValueOf gives its
// caller's default.
void Link(ParameterUse& use, const AnimatorController& controller, const DataNode& place) {
    if (use.name.empty())
        return;
    use.index = controller.FindParameter(use.name);
    if (use.index < 0)
        place.Fail(fmt::format("there is no parameter \"{}\"", use.name));
}

void Link(AnimatorState& state, const AnimatorLayer& layer, const AnimatorController& controller,
          const DataNode& place) {
    Link(state.speedParameter, controller, place);
    for (AnimatorTransition& transition : state.transitions) {
        Link(transition.when, controller, place);
        Link(transition.unless, controller, place);
        // With no parameter to wait for, {"to": "Idle"} gets an exit time of 1, while an explicit
        // 0.5 is kept. Left unset, it would count as 0 and be due at once.
        if (transition.when.index < 0 && transition.unless.index < 0)
            transition.exitTime = transition.exitTime.value_or(1);
        transition.target = layer.FindState(Animator::Hash(transition.to));
        if (transition.target < 0)
            place.Fail(fmt::format("there is no state \"{}\" to go to", transition.to));
    }
    // Targets that remain are valid indices, which the animator uses without checking.
    std::erase_if(state.transitions, [](const AnimatorTransition& transition) { return transition.target < 0; });
}

void Link(AnimatorLayer& layer, const AnimatorController& controller, const DataNode& place) {
    Link(layer.when, controller, place);
    Link(layer.speedParameter, controller, place);
    const DataNode states = place.Member("states");
    for (int i = 0; i < std::ssize(layer.states); ++i) {
        Link(layer.states[i], layer, controller, states.Item(i));
        // FindState gives the first match. If states 0 and 2 are both "Idle", looking up the
        // second yields 0, not 2, so it could never be reached.
        if (layer.FindState(layer.states[i].hash) != i)
            states.Item(i).Fail("the layer has a state of this name already");
    }
    // A layer without states only holds its number for the ones after it.
    if (layer.states.empty())
        layer.states.emplace_back().empty = true;
}

} // namespace

void ParameterUse::Read(const DataNode& node) {
    name = node.AsText();
}

void AnimatorState::Read(const DataNode& node) {
    ReadFields(node, *this);
    hash = Animator::Hash(name);
    if (clip.empty())
        clip = name;
    // Tracks and length of the file replace those given in place, whereas its events are added to
    // them, and a loop set on either side holds. This precedes Complete, so that it sees the
    // merged clip.
    if (clipFile) {
        tracks = clipFile->tracks;
        events.insert(events.end(), clipFile->events.begin(), clipFile->events.end());
        length = clipFile->length;
        loop = loop || clipFile->loop;
    }
    Complete(node);
}

int AnimatorLayer::FindState(int hash) const {
    return IndexOf(states, hash, &AnimatorState::hash);
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name,
                   [](const AnimatorParameter& parameter) { return std::string_view(parameter.name); });
}

void AnimatorController::Read(const DataNode& node) {
    ReadFields(node, *this);
    const DataNode places = node.Member("layers");
    for (std::size_t i = 0; i < layers.size(); ++i)
        Link(layers[i], *this, places.Item(i));
}

} // namespace Engine
