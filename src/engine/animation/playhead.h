#pragma once

#include <cstddef>

namespace Engine {

class Component;
struct KeyframeClip;

// How far a clip has played, in 0..1 of its length, and which of its events are still to come.
class Playhead {
public:
    float Time() const { return _time; }
    float Seconds(const KeyframeClip& clip, float length) const;
    bool HasEnded() const { return _hasEnded; }

    // Events before that point are passed over; all of them when it is the end.
    void Seek(const KeyframeClip& clip, float time);
    void Advance(const KeyframeClip& clip, float length, float seconds);
    // Sends the events that have been passed, and then wraps a looping clip round. Stops, giving false, as soon as a
    // handler seeks this playhead or switches the player off.
    bool SendEvents(const KeyframeClip& clip, Component& player);
    void Cancel() { ++_seekCount; }

private:
    float _time = 0;
    std::size_t _nextEvent = 0;
    unsigned _seekCount = 0;
    bool _hasEnded = false;
};

} // namespace Engine
