#pragma once

#include <map>

#include "engine/platform/services/services.h"

namespace Engine {

// Analytics that go no further than the journal. Its timers run on the engine's unscaled clock.
class JournalAnalytics : public AnalyticsService {
public:
    void Initialize(bool useBuildNumber) override;
    void SetCustomDimension(std::string_view value) override;
    void LogGameEvent(GameEvent kind, const ServiceParams& params) override;
    void StartTimer(std::string_view name) override;
    void SetTimerPaused(std::string_view name, bool paused) override;
    double StopTimer(std::string_view name) override;
    void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) override;
    void LogEvent(std::string_view name, const ServiceParams& params) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;

private:
    struct Timer {
        double countedSeconds = 0;
        double countedUntil = 0;
        bool paused = false;

        void CatchUp();
    };

    std::map<std::string, Timer, std::less<>> _timers;
};

// A social service that goes no further than the journal; it is ready as soon as it is asked to be.
class JournalSocial : public SocialService {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void LogAppEvent(std::string_view name) override;

private:
    bool _initialized = false;
};

// Crash breadcrumbs kept in the journal.
class JournalCrashReport : public CrashReportService {
public:
    void LogBreadcrumb(std::string_view line) override;
};

} // namespace Engine
