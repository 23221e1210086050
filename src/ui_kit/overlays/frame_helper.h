#pragma once

#include "engine/core/event.h"
#include "foundation/namespaces.h"

#include <limits>

namespace Halvora::Util {

class FrameMeter;

// The frame rate: of the last frame, the lowest and the highest since Clear, and optionally a rolling average.
// Nothing is measured before Init.
class FrameHelper {
public:
    using OnChangeFrameAction = Event<float>;

    static inline bool Visible = false;
    static inline float FPS = 0;
    static inline float MinFPS = std::numeric_limits<float>::max();
    static inline float MaxFPS = 0;
    static inline float AvgFPS = 0;
    // The average that was last announced.
    static inline float OldAvgFPS = 0;
    // The window of the average has been full once.
    static inline bool ValidAvgFPS = false;

    // A meter that has started keeps the window that it started with.
    static void Init(bool useAvg = false, int avgCount = 10);
    static void Clear();

    // Listeners, in any form that an Event takes, hear the average whenever it has moved by a whole frame a second.
    static void AddOnChangeFrameListener(auto... listener) { _onChangeFrameAction.Add(listener...); }
    static void RemoveOnChangeFrameListener(auto... listener) { _onChangeFrameAction.Remove(listener...); }
    static void RemoveallOnChangeFrameListeners() { _onChangeFrameAction.Clear(); }

private:
    friend class FrameMeter;

    static bool WantsAverage() { return _useAvg && _avgCount > 0; }

    static inline Ref<FrameMeter> _comp;
    static inline bool _useAvg = false;
    static inline int _avgCount = 0;
    static inline OnChangeFrameAction _onChangeFrameAction;
};

} // namespace Halvora::Util
