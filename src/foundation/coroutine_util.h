#pragma once

#include <functional>

#include "engine/scene/routine.h"
#include "foundation/namespaces.h"

namespace Halvora::Util {

// The waits of routines: for seconds on the scaled, unscaled or real clock, for a condition, or for both. A wait fixes
// its deadline at its first step and costs no frame when it is over at once. The clock is read before the predicate,
// which is called only when the clock does not decide; without a predicate only the clock counts.
class CoroutineUtil {
public:
    using Predicate = std::function<bool()>;

    static constexpr WaitInstruction WaitForEndOfFrame = EndOfFrame();
    static constexpr WaitInstruction WaitForFixedUpdate = NextPhysicsStep();

    static Routine WaitUntil(Predicate predicate);
    static Routine WaitWhile(Predicate predicate);

    static Routine WaitForSeconds(double sec);
    static Routine WaitForSecondsOrUntil(double sec, Predicate predicate);
    static Routine WaitForSecondsAndUntil(double sec, Predicate predicate);
    static Routine WaitForSecondsOrWhile(double sec, Predicate predicate);
    static Routine WaitForSecondsAndWhile(double sec, Predicate predicate);

    static Routine WaitForSecondsUnscaled(double sec);
    static Routine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate);
    static Routine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate);
    static Routine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate);
    static Routine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate);

    static Routine WaitForSecondsRealtime(double sec);
    static Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate);
    static Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate);
    static Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate);
    static Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate);
};

} // namespace Halvora::Util
