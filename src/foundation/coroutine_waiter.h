#pragma once

#include "engine/scene/routine.h"
#include "foundation/namespaces.h"

namespace Halvora::Util {

// A signal that resets itself: however often it is given, it lets one Wait through. It must outlive its waits.
class CoroutineWaiter {
public:
    Routine Wait() {
        while (_isWait) {
            co_await NextFrame();
        }
        _isWait = true;
    }

    void Signal() { _isWait = false; }

private:
    bool _isWait = true;
};

} // namespace Halvora::Util
