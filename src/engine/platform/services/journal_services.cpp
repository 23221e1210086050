/*
 * Implements the analytics, social and crash report services by turning their calls into journal
 * entries. Analytics also keeps named timers that add up the time in which they are not paused,
 * and the social service remembers that it was initialized. Callbacks run before the method that
 * takes them returns.
 */
#include "engine/platform/services/journal_services.h"

#include "engine/core/time.h"
#include "engine/platform/services/journal.h"

#include <array>

namespace Engine {
namespace {

constexpr std::string_view ANALYTICS = "analytics";
constexpr std::string_view SOCIAL = "social";
constexpr std::string_view CRASH_REPORT = "crash_report";
// In the order of GameEvent, whose value is the index here.
constexpr std::array GAME_EVENT_NAMES{"design", "progression", "resource", "ad", "business"};

ServiceParams Flag(std::string name, bool value) {
    // The flag is stored as an integer, so the journal shows 1 or 0 rather than true or false.
    return {{std::move(name), std::int64_t{value}}};
}

} // namespace

// Moves countedUntil to now even when paused, so that paused time is never added later. A timer
// started at 10, paused at 15, resumed at 20 and stopped at 22 counts 5 + 0 + 2 = 7 seconds.
void JournalAnalytics::Timer::CatchUp() {
    if (!paused)
        countedSeconds += Time::UnscaledNow() - countedUntil;
    countedUntil = Time::UnscaledNow();
}

void JournalAnalytics::Initialize(bool useBuildNumber) {
    Journal::Append(ANALYTICS, "initialize", {}, Flag("useBuildNumber", useBuildNumber));
}

void JournalAnalytics::SetCustomDimension(std::string_view value) {
    Journal::Append(ANALYTICS, "custom_dimension", value);
}

void JournalAnalytics::LogGameEvent(GameEvent kind, const ServiceParams& params) {
    Journal::Append(ANALYTICS, "game_event", GAME_EVENT_NAMES.at(static_cast<std::size_t>(kind)), params);
}

void JournalAnalytics::StartTimer(std::string_view name) {
    Journal::Append(ANALYTICS, "start_timer", name);
    // Starting a name that is already running replaces its timer, and the time counted so far is
    // lost.
    _timers[std::string(name)] = {.countedUntil = Time::UnscaledNow()};
}

void JournalAnalytics::SetTimerPaused(std::string_view name, bool paused) {
    Journal::Append(ANALYTICS, paused ? "pause_timer" : "resume_timer", name);
    // An unknown name is still journaled, but makes no timer.
    if (const auto found = _timers.find(name); found != _timers.end()) {
        // Has to come before the flag changes, because the time up to now belongs to the old
        // state.
        found->second.CatchUp();
        found->second.paused = paused;
    }
}

double JournalAnalytics::StopTimer(std::string_view name) {
    Journal::Append(ANALYTICS, "stop_timer", name);
    // Takes the timer out of the map, so stopping it a second time returns 0.
    const auto stopped = _timers.extract(std::string(name));
    if (!stopped)
        return 0;
    stopped.mapped().CatchUp();
    return stopped.mapped().countedSeconds;
}

void JournalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onAnswer) {
    Journal::Append(ANALYTICS, "check_dependencies");
    onAnswer(DependencyStatus::Available);
}

void JournalAnalytics::LogEvent(std::string_view name, const ServiceParams& params) {
    Journal::Append(ANALYTICS, "event", name, params);
}

void JournalAnalytics::SetUserProperty(std::string_view key, std::string_view value) {
    Journal::Append(ANALYTICS, "user_property", key, {{"value", std::string(value)}});
}

void JournalSocial::Initialize(std::function<void()> onInitialized) {
    Journal::Append(SOCIAL, "initialize");
    // Set before the callback, which can then already see IsInitialized return true.
    _initialized = true;
    onInitialized();
}

void JournalSocial::ActivateApp() {
    Journal::Append(SOCIAL, "activate_app");
}

void JournalSocial::SetAdvertiserTrackingEnabled(bool enabled) {
    Journal::Append(SOCIAL, "advertiser_tracking", {}, Flag("enabled", enabled));
}

void JournalSocial::LogAppEvent(std::string_view name) {
    Journal::Append(SOCIAL, "app_event", name);
}

void JournalCrashReport::LogBreadcrumb(std::string_view line) {
    Journal::Append(CRASH_REPORT, "breadcrumb", line);
}

} // namespace Engine
