/*
 * Runs each wait as one loop that checks a clock and a predicate once a frame until the wait is
 * over. The public functions differ in the clock they pass, in how the two checks join and in
 * which answer of the predicate counts as met. Waits share no state: deadline and predicate belong
 * to the coroutine of the one wait.
 */
#include "foundation/coroutine_util.h"

#include "engine/core/time.h"

namespace Halvora::Util {

namespace {

using Predicate = CoroutineUtil::Predicate;
using Clock = double (*)();

// Whether the deadline or the condition alone ends the wait, or only both together.
enum class Join { Or, And };
// Whether the condition is met when the predicate is true or when it is false.
enum class Sense { Until, While };

// The parameters are taken by value because a coroutine keeps its own copies across suspensions,
// where a reference to a caller's argument could dangle. The lambda can capture by reference since
// it lives in the same coroutine frame.
Routine PredicateJob(Clock clock, double sec, Predicate predicate, Join join, Sense sense) {
    const double secDone = clock() + sec;
    const auto isOver = [&] {
        // Negated rather than written as >=, so that a NaN deadline counts as passed and the wait
        // ends instead of running for ever.
        const bool isExpired = !(clock() < secDone);
        // An expired clock settles Or, and a clock still running settles And. With And and 2
        // seconds, a predicate that is met at 1 second goes unnoticed: it is first asked after 2
        // seconds and must be met then.
        if (!predicate || isExpired == (join == Join::Or)) {
            return isExpired;
        }
        return predicate() == (sense == Sense::Until);
    };
    while (!isOver()) {
        co_await NextFrame();
    }
}

} // namespace

Routine CoroutineUtil::WaitUntil(Predicate predicate) {
    // Zero seconds have passed by the first check, so And leaves the decision to the predicate.
    // With Or the wait would end at once.
    return WaitForSecondsAndUntil(0, std::move(predicate));
}

Routine CoroutineUtil::WaitWhile(Predicate predicate) {
    return WaitForSecondsAndWhile(0, std::move(predicate));
}

Routine CoroutineUtil::WaitForSeconds(double sec) {
    // The nullptr becomes an empty std::function, which the job tests for before it would call it.
    return WaitForSecondsOrUntil(sec, nullptr);
}

Routine CoroutineUtil::WaitForSecondsOrUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::Now, sec, std::move(predicate), Join::Or, Sense::Until);
}

Routine CoroutineUtil::WaitForSecondsAndUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::Now, sec, std::move(predicate), Join::And, Sense::Until);
}

Routine CoroutineUtil::WaitForSecondsOrWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::Now, sec, std::move(predicate), Join::Or, Sense::While);
}

Routine CoroutineUtil::WaitForSecondsAndWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::Now, sec, std::move(predicate), Join::And, Sense::While);
}

Routine CoroutineUtil::WaitForSecondsUnscaled(double sec) {
    return WaitForSecondsUnscaledOrUntil(sec, nullptr);
}

Routine CoroutineUtil::WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::UnscaledNow, sec, std::move(predicate), Join::Or, Sense::Until);
}

Routine CoroutineUtil::WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::UnscaledNow, sec, std::move(predicate), Join::And, Sense::Until);
}

Routine CoroutineUtil::WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::UnscaledNow, sec, std::move(predicate), Join::Or, Sense::While);
}

Routine CoroutineUtil::WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::UnscaledNow, sec, std::move(predicate), Join::And, Sense::While);
}

Routine CoroutineUtil::WaitForSecondsRealtime(double sec) {
    return WaitForSecondsRealtimeOrUntil(sec, nullptr);
}

Routine CoroutineUtil::WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::RealNow, sec, std::move(predicate), Join::Or, Sense::Until);
}

Routine CoroutineUtil::WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::RealNow, sec, std::move(predicate), Join::And, Sense::Until);
}

Routine CoroutineUtil::WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::RealNow, sec, std::move(predicate), Join::Or, Sense::While);
}

Routine CoroutineUtil::WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::RealNow, sec, std::move(predicate), Join::And, Sense::While);
}

} // namespace Halvora::Util
