#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// A named value of a reported event; it may have no value.
struct ServiceParam {
    std::string name;
    std::variant<std::monostate, std::int64_t, double, std::string> value;

    bool operator==(const ServiceParam&) const = default;
};
using ServiceParams = std::vector<ServiceParam>;

// Where play statistics go. It has two channels: typed game events with timers and a custom dimension, and named
// events with user properties, which depend on services of the device.
class AnalyticsService {
public:
    enum class GameEvent { Design, Progression, Resource, Ad, Business };
    enum class DependencyStatus { Available, Disabled, Missing, UpdateRequired };
    BOOST_DESCRIBE_NESTED_ENUM(DependencyStatus, Available, Disabled, Missing, UpdateRequired)

    virtual ~AnalyticsService() = default;

    virtual void Initialize(bool useBuildNumber) = 0;
    virtual void SetCustomDimension(std::string_view value) = 0;
    virtual void LogGameEvent(GameEvent kind, const ServiceParams& params) = 0;
    virtual void StartTimer(std::string_view name) = 0;
    virtual void SetTimerPaused(std::string_view name, bool paused) = 0;
    // The seconds the timer ran; 0 for one that was never started.
    virtual double StopTimer(std::string_view name) = 0;

    // `onAnswer` may be called at once, later on any thread, or never.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
    virtual void LogEvent(std::string_view name, const ServiceParams& params) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
};

// The social network's view of the application: launches and app events.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void LogAppEvent(std::string_view name) = 0;
};

// Keeps the lines that explain a later crash.
class CrashReportService {
public:
    virtual ~CrashReportService() = default;

    virtual void LogBreadcrumb(std::string_view line) = 0;
};

// The services in use. Unless others are installed they write to the journal in the data folder, and nothing leaves
// the machine.
class Services {
public:
    static AnalyticsService& Analytics();
    static SocialService& Social();
    static CrashReportService& CrashReport();

    static void Install(std::unique_ptr<AnalyticsService> service);
    static void Install(std::unique_ptr<SocialService> service);
    static void Install(std::unique_ptr<CrashReportService> service);
};

} // namespace Engine
