#pragma once

#include "engine/scene/component.h"

namespace Engine {

struct AnimatorController;
struct AnimatorTransition;
struct LayerPlayback;
struct ParameterUse;
class SkeletonPoser;

// Plays the states of a controller (see AnimatorController) on the skinned MeshRenderer at or below its object, and
// on whatever their keyframes name. Time and events run whether or not anything is drawn; joints are only worked out
// for a model that is drawn or has a BoneSocket.
//
// What a state's keyframes moved goes back to how it was when the state is left. Switched off, an animator with a
// skinned model pauses, so that no action loses its closing event; any other starts afresh. It may be told what to play
// while it is off.
class Animator final : public Component {
    DECLARE_COMPONENT(Animator, Component)

public:
    // The first layer that has the state.
    static constexpr int ANY_LAYER = -1;

    static constexpr int Hash(std::string_view name) {
        std::uint32_t hash = 2166136261U;
        for (const char letter : name)
            hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
        return static_cast<int>(hash);
    }

    Animator();
    ~Animator() override;

    // These restart a state that is playing already, and the state that they interrupt sends no more events. An
    // unknown state is logged. Only joints fade; keyframes switch at once.
    void Play(int state, int layer = ANY_LAYER, float normalizedTime = 0);
    void Play(std::string_view state, int layer = ANY_LAYER, float normalizedTime = 0);
    void CrossFade(int state, float seconds, int layer = ANY_LAYER);
    void CrossFade(std::string_view state, float seconds, int layer = ANY_LAYER);

    bool HasState(int state, int layer = ANY_LAYER) const;
    bool IsInState(int state, int layer = ANY_LAYER) const;

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.0F : 0.0F); }
    float GetFloat(std::string_view parameter) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0F); }

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    friend class Animation;

    int FindLayer(int state, int layer) const;
    void Prepare();
    void Wake();
    void Request(int state, std::string_view name, int layer, float normalizedTime, float fadeSeconds);
    void Enter(LayerPlayback& layer, int stateIndex, float normalizedTime, float fadeSeconds);
    void Advance(float deltaTime);
    void AdvanceLayer(LayerPlayback& layer, float seconds);
    void ShowKeyframes(LayerPlayback& layer);
    void BindKeyframes();
    bool IsDue(const AnimatorTransition& transition, float time) const;
    float ValueOf(const ParameterUse& parameter, float otherwise) const;

    Asset<AnimatorController> _controller;
    float _speed = 1;

    std::vector<float> _parameters;
    std::vector<LayerPlayback> _layers;
    std::unique_ptr<SkeletonPoser> _poser;
    bool _areKeyframesBound = false;
    ListSlot _slot;
};

} // namespace Engine
