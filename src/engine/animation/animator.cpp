/*
 * Runs the layers of an animator: which state each one plays, how far it has got, and how it fades
 * or moves on to another. Requests from outside and due transitions both end in Enter, which
 * switches a layer's state. While the animator is listed with Animation, Advance moves the layers
 * on, sends their events, then applies keyframes and marks the poser's joints as out of date.
 * Prepare has to run before the layers or parameters are used, so the entry points that change
 * them call it first.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "engine/animation/layer_playback.h"
#include "engine/animation/skeleton_poser.h"
#include "engine/scene/define_component.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// The pointer is cleared before anything is restored, because setting a property may switch
// objects off and lead back here through OnDisable. The second call then finds nothing to do.
void RestoreKeyframes(LayerPlayback& layer) {
    if (const BoundState* shown = std::exchange(layer.keyframed, nullptr))
        for (const AnimatedProperty& property : shown->properties)
            property.Restore();
}

// A state that has ended while its fade is still at 0.7 is not settled; the animator must stay
// listed to finish the fade.
bool IsSettled(const LayerPlayback& layer) {
    return layer.playhead.HasEnded() && layer.weight >= 1;
}

} // namespace

DEFINE_COMPONENT(Animator, _controller, _speed)

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::Play(int state, int layer, float normalizedTime) {
    Request(state, {}, layer, normalizedTime, 0);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Request(Hash(state), state, layer, normalizedTime, 0);
}

void Animator::CrossFade(int state, float seconds, int layer) {
    Request(state, {}, layer, 0, seconds);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    Request(Hash(state), state, layer, 0, seconds);
}

bool Animator::HasState(int state, int layer) const {
    return FindLayer(state, layer) >= 0;
}

// With ANY_LAYER only the first layer that has the state is looked at, even if a later one is
// playing a state of that name. Before Prepare there are no layers, and the answer is false.
bool Animator::IsInState(int state, int layer) const {
    const int found = FindLayer(state, layer);
    return found >= 0 && found < std::ssize(_layers) && _layers[found].current->state->hash == state;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const int index = _controller ? _controller->FindParameter(parameter) : -1;
    if (index < 0)
        return ReportProblem(fmt::format("has no parameter \"{}\"", parameter));
    Prepare();
    _parameters[index] = value;
    // The new value may show or hide a layer, which a settled animator would not notice, as it is
    // no longer visited.
    Wake();
}

float Animator::GetFloat(std::string_view parameter) const {
    const int index = _controller ? _controller->FindParameter(parameter) : -1;
    if (index < 0) {
        ReportProblem(fmt::format("has no parameter \"{}\"", parameter));
        return 0;
    }
    // Until Prepare has copied the parameters, the controller's starting value is the current one.
    return _parameters.empty() ? _controller->parameters[index].value : _parameters[index];
}

void Animator::OnEnable() {
    Prepare();
    Wake();
}

// Leaving the list also stops an Advance that is under way, since it checks the slot between
// layers. With a poser the playheads stay where they are; without one each layer returns to its
// first state. Keyframes are put back in both cases, and shown again by the first Advance after
// enabling.
void Animator::OnDisable() {
    Animation::Animators().Remove(_slot);
    for (LayerPlayback& layer : _layers) {
        if (!_poser)
            Enter(layer, 0, 0, 0);
        RestoreKeyframes(layer);
    }
}

void Animator::Validate() const {
    if (!_controller)
        return ReportProblem("has no controller");
    SkeletonPoser::Validate(*this, *_controller);
    for (const AnimatorLayer& layer : _controller->layers)
        for (const AnimatorState& state : layer.states)
            state.Validate(*this);
}

int Animator::FindLayer(int state, int layer) const {
    for (int i = 0; _controller && i < std::ssize(_controller->layers); ++i)
        if ((layer == ANY_LAYER || layer == i) && _controller->layers[i].FindState(state) >= 0)
            return i;
    return -1;
}

void Animator::Prepare() {
    // Filled once; later calls keep the playback and the parameter values as they are.
    if (!_controller || !_layers.empty() || !_parameters.empty())
        return;
    // Parameters come before layers, because ValueOf reads them below. Within a layer, all states
    // are added before Enter, which keeps a pointer into that list; adding more afterwards could
    // leave it dangling.
    for (const AnimatorParameter& parameter : _controller->parameters)
        _parameters.push_back(parameter.value);
    _layers.reserve(_controller->layers.size());
    for (const AnimatorLayer& layer : _controller->layers) {
        LayerPlayback& playback = _layers.emplace_back(&layer);
        for (const AnimatorState& state : layer.states)
            playback.states.push_back({&state, state.length});
        playback.isShown = ValueOf(layer.when, 1) != 0;
        Enter(playback, 0, 0, 0);
    }
    _poser = SkeletonPoser::Attach(*this, _layers);
}

// An animator that is off is not listed here; OnEnable does that later.
void Animator::Wake() {
    if (IsActiveAndEnabled())
        Animation::Animators().Add(*this, _slot);
}

void Animator::Request(int state, std::string_view name, int layer, float normalizedTime, float fadeSeconds) {
    const int found = FindLayer(state, layer);
    if (found < 0) {
        const std::string what = name.empty() ? fmt::format("with the hash {}", state) : fmt::format("\"{}\"", name);
        return ReportProblem(fmt::format("has no state {} on layer {}", what, layer));
    }
    // The index found in the controller also fits the playback list, since Prepare makes one entry
    // for each controller layer in the same order.
    Prepare();
    // Nobody saw the pose that a hidden model would fade from.
    Enter(_layers[found], _layers[found].layer->FindState(state), normalizedTime,
          IsActiveAndEnabled() ? fadeSeconds : 0);
    Wake();
}

// Restarts the layer at the given state. If a new state comes at weight 0.7, the current one
// becomes the state to fade from; at 0.3 the older one stays and the current one is dropped.
// Without a fade the weight is 1 at once, so a weight below 1 implies a fade time above 0, by
// which AdvanceLayer divides.
void Animator::Enter(LayerPlayback& layer, int stateIndex, float normalizedTime, float fadeSeconds) {
    // A fade that is cut short goes on from whichever of its two states showed more.
    if (layer.weight >= 0.5F) {
        layer.previous = layer.current;
        layer.previousPlayhead = layer.playhead;
    }
    layer.current = &layer.states[stateIndex];
    layer.playhead.Seek(*layer.current->state, normalizedTime);
    layer.fadeSeconds = fadeSeconds;
    layer.weight = fadeSeconds > 0 ? 0 : 1;
    if (_poser)
        _poser->Invalidate();
}

void Animator::Advance(float deltaTime) {
    for (LayerPlayback& layer : _layers)
        if (_slot.IsListed())
            AdvanceLayer(layer, deltaTime * _speed * ValueOf(layer.layer->speedParameter, 1));
    // Only now, because an event of one layer may have changed any other.
    for (LayerPlayback& layer : _layers) {
        layer.isShown = ValueOf(layer.layer->when, 1) != 0;
        if (_slot.IsListed())
            ShowKeyframes(layer);
    }
    if (_poser)
        _poser->Invalidate();
    if (std::ranges::all_of(_layers, IsSettled))
        Animation::Animators().Remove(_slot);
}

void Animator::AdvanceLayer(LayerPlayback& layer, float seconds) {
    const auto advance = [&](const BoundState& bound, Playhead& playhead) {
        const AnimatorState& state = *bound.state;
        playhead.Advance(state, bound.length, seconds * state.speed * ValueOf(state.speedParameter, 1));
    };
    if (layer.weight < 1) {
        // Half the fade time adds 0.5 to the weight. The state being left plays on meanwhile, but
        // sends no events.
        layer.weight = Clamp01(layer.weight + seconds / layer.fadeSeconds);
        advance(*layer.previous, layer.previousPlayhead);
    }
    advance(*layer.current, layer.playhead);

    const AnimatorState& state = *layer.current->state;
    // Read before the events go out, because their handlers may start another state and move the
    // playhead.
    const float timeBeforeWrapping = layer.playhead.Time();
    if (!layer.playhead.SendEvents(state, *this))
        return;
    // The first due transition in the data's order wins, and the rest are not tried in this step.
    for (const AnimatorTransition& transition : state.transitions)
        if (IsDue(transition, timeBeforeWrapping))
            return Enter(layer, transition.target, 0, transition.fade);
}

void Animator::ShowKeyframes(LayerPlayback& layer) {
    const BoundState* state = layer.isShown && !layer.current->state->tracks.empty() ? layer.current : nullptr;
    // The old state's values go back before the new state writes, so that properties the new one
    // does not move are not left displaced. A hidden layer, or a state without tracks, only
    // restores.
    if (layer.keyframed != state)
        RestoreKeyframes(layer);
    if (!state)
        return;
    BindKeyframes();
    layer.keyframed = state;
    // Applying a property may switch this animator off, and OnDisable then restores the keyframes
    // and clears the pointer. Going on would write values that nobody puts back.
    for (const AnimatedProperty& property : state->properties)
        if (layer.keyframed)
            property.Apply(layer.playhead.Seconds(*state->state, state->length));
}

// All states at once, so that each remembers the values from before any of them played.
void Animator::BindKeyframes() {
    if (std::exchange(_areKeyframesBound, true))
        return;
    for (LayerPlayback& layer : _layers)
        for (BoundState& bound : layer.states)
            bound.properties = AnimatedProperty::FindAll(*this, *bound.state);
}

// An unnamed `when` counts as set and an unnamed `unless` as not set. With `when` alone, the
// transition is due as soon as the parameter is not 0; with an `exitTime` of 0.5 it also waits for
// that point.
bool Animator::IsDue(const AnimatorTransition& transition, float time) const {
    return ValueOf(transition.when, 1) != 0 && ValueOf(transition.unless, 0) == 0 &&
           time >= transition.exitTime.value_or(0);
}

float Animator::ValueOf(const ParameterUse& parameter, float otherwise) const {
    return parameter.index >= 0 ? _parameters[parameter.index] : otherwise;
}

} // namespace Engine
