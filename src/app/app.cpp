/*
 * Brings the application up and keeps a few process-wide helpers for it. Awake claims the
 * singleton and hooks the error log, then Start launches Co_Start, which takes the services,
 * statics, audio and analytics in order and raises _isInitialized near its end. A step that needs
 * an outside answer hands out a callback and polls a shared flag once a frame. The language and
 * routine helpers are static, but Coroutine can only run something once Awake has set the
 * singleton.
 */
#include "app/app.h"

#include "app/analytics/analytics.h"
#include "app/audio/audio_manager.h"
#include "app/chat_logger.h"
#include "app/user.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/application.h"
#include "engine/platform/call_stack.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/services.h"
#include "engine/scene/define_component.h"
#include "foundation/build_setting.h"
#include "statics/data_base.h"
#include "statics/helper.h"
#include "statics/parser.h"

namespace Halvora::Core {
namespace {

using BuildTools::BuildSetting;
using DependencyStatus = AnalyticsService::DependencyStatus;

constexpr std::string_view LANGUAGE_KEY = "sa_l";
constexpr std::string_view LANGUAGE_CHANGED_KEY = "sa_cl";
constexpr int TARGET_FRAME_RATE = 60;
constexpr float DEPENDENCY_CHECK_SECONDS = 15;
constexpr double REACTIVATE_AFTER_SECONDS = 5;

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Gives null for a name it does not know, which Co_InitStatics reports as an error before it goes
// on without statics.
std::unique_ptr<Statics::IParser> MakeParser(std::string_view name) {
    return name == "Halvora.Statics.Parser" ? std::make_unique<Statics::Parser>() : nullptr;
}

// Accepts exactly two dots and a last part of 0: "1.4.0" passes, while "1.4", "1.4.2" and "1.4.10"
// do not.
bool IsReleaseVersion(std::string_view version) {
    return std::ranges::count(version, '.') == 2 && version.ends_with(".0");
}

} // namespace

// Shared with the service's answer, which may come on another thread and after the start-up has stopped waiting.
struct App::DependencyCheck {
    // Means nothing until waiting is false; Available is only the starting value here.
    std::atomic<DependencyStatus> status = DependencyStatus::Available;
    std::atomic<bool> waiting = true;
};

DEFINE_COMPONENT(App, _parserName)

SystemLanguage App::Language() {
    // Unknown marks a language that has not been read yet, so later calls answer from the cached
    // field. A stored number that is no SystemLanguage value gives DEFAULT_LAN instead of an
    // invalid enum.
    if (_language == SystemLanguage::Unknown) {
        const int stored = Preferences::GetInt(LANGUAGE_KEY, static_cast<int>(DEFAULT_LAN));
        _language = IsSystemLanguage(stored) ? static_cast<SystemLanguage>(stored) : DEFAULT_LAN;
    }
    return _language;
}

void App::SetLanguage(SystemLanguage language) {
    // Choosing the cached language again neither writes the preferences nor raises the changed
    // flag.
    if (language == _language)
        return;
    _language = language;
    Preferences::SetInt(LANGUAGE_KEY, static_cast<int>(language));
    SetIsChangedLanguage(true);
}

bool App::IsChangedLanguage() {
    return Preferences::GetInt(LANGUAGE_CHANGED_KEY) == 1;
}

void App::SetIsChangedLanguage(bool changed) {
    Preferences::SetInt(LANGUAGE_CHANGED_KEY, changed ? 1 : 0);
}

RoutineHandle App::Coroutine(Routine routine) {
    if (singleton)
        return singleton->StartRoutine(std::move(routine));
    Log::Error("[Halvora.App.Coroutine] there is no application object to run the routine on");
    return {};
}

// The old routine is stopped before the new one starts, so the two never run side by side on one
// handle.
void App::SwapCoroutine(RoutineHandle& handle, Routine routine) {
    ReleaseCoroutine(handle);
    if (routine)
        handle = Coroutine(std::move(routine));
}

void App::ReleaseCoroutine(RoutineHandle& handle) {
    // The caller's handle is emptied before Stop runs, so it no longer refers to the old routine
    // by the time that routine is stopped.
    std::exchange(handle, {}).Stop();
}

void App::SetResolution(ResolutionType type) {
    if (type == ResolutionType::Native)
        Screen::SetResolution(Screen::Width(), Screen::Height(), true);
    else
        SetResolution(type == ResolutionType::_1080 ? 1080 : type == ResolutionType::_900 ? 900 : 720);
}

// Keeps the aspect ratio and fixes the shorter side. With resShort 720, a 1440x2880 screen has
// ratio 2 and becomes 720x1440, while 2880x1440 has ratio 0.5 and becomes 1440x720. A screen whose
// shorter side is already below resShort keeps its size.
void App::SetResolution(int resShort) {
    // Without the cast this would be an integer division, and each landscape screen would get
    // ratio 0.
    const double ratio = static_cast<double>(Screen::Height()) / Screen::Width();
    if (std::min(Screen::Width(), Screen::Height()) < resShort)
        SetResolution(ResolutionType::Native);
    else if (ratio < 1)
        Screen::SetResolution(static_cast<int>(resShort / ratio), resShort, true);
    else
        Screen::SetResolution(resShort, static_cast<int>(ratio * resShort), true);
}

void App::RegistDontDestroy() {
    if (!singleton)
        return;
    singleton->SetObjectActive(true);
    KeepAcrossScenes(singleton->GetGameObject());
}

const std::string& App::AppFootTail() const {
    return Application::Version();
}

void App::Awake() {
    // A second App object removes itself before it can touch User, the log filter or the
    // singleton.
    if (singleton) {
        SetEnabled(false);
        return Destroy(&GetGameObject());
    }
    User::Init();
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE())
        Log::SetFilter(LogType::Error);
    Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    singleton = this;
    InitErrorSender();
}

void App::Start() {
    StartRoutine(Co_Start());
}

void App::OnApplicationPause(bool paused) {
    Log::Info("[Halvora.App.OnApplicationPause] Begin. pauseStatus: {}", TrueOrFalse(paused));
    // The absence is measured by wall clock between two calls of this method: 4 seconds away does
    // nothing, 6 seconds activates the social service again. _pausedTime starts at 0, so a resume
    // with no pause before it would count from tick 0; the _isInitialized test holds that back
    // during start-up.
    const std::int64_t now = WallClock::NowTicks();
    if (paused)
        _pausedTime = now;
    else if (WallClock::SecondsBetween(_pausedTime, now) > REACTIVATE_AFTER_SECONDS && _isInitialized &&
             Services::Social().IsInitialized())
        Services::Social().ActivateApp();
    Log::Info("[Halvora.App.OnApplicationPause] End");
}

Routine App::Co_Start() {
    // Done before the first wait, because a scene change during any later step would otherwise
    // take this object and its routine along.
    KeepAcrossScenes(GetGameObject());
    Log::Info("[Halvora.App.Start] Begin");
    co_await NextFrame();
    InitAdjust();
    co_await NextFrame();
    InitSocialSdk();
    co_await NextFrame();
    // Awaited to the end, so the steps below do not begin until the statics load has answered or
    // been given up.
    co_await Co_InitStatics();
    InitAudioManager();
    co_await NextFrame();
    InitAnalytics();
    co_await NextFrame();
    co_await Co_InitAdManager();
    co_await NextFrame();
    SetAdvertiserTrackingEnabled(true);
    co_await NextFrame();
    UpdateRemoteConfigWithAnalyticsSdk();
    co_await NextFrame();
    co_await Co_UpdateRemoteConfigWithOtherSdk();
    co_await Co_InitMobileNotification();
    co_await NextFrame();

    Log::Info("[Halvora.App.Start] Proc Init MobileAnalytics. Begin");
    co_await InitMobileAnalytics();
    Log::Info("[Halvora.App.Start] Proc Init MobileAnalytics. End");
    // Reached even when the analytics check failed or ran out of time, so neither can hold up
    // whoever waits for IsInitialized.
    _isInitialized = true;
    co_await NextFrame();

    Log::Info("[Halvora.App.Start] Proc. Foot tail");
    GuardVersion();
    Log::Info("[Halvora.App.Start] End");
}

void App::InitAdjust() {
    Log::Info("[Halvora.App.Start] Proc ADJUST. Not USE");
}

void App::InitSocialSdk() {
    // The flag is static and set once the request is made, not once it is answered, so a repeated
    // call does not initialise twice.
    if (_initSocialSdk)
        return;
    Log::Info("[Halvora.App.Start] Proc SocialSdk. Begin");
    if (Services::Social().IsInitialized())
        Services::Social().ActivateApp();
    else
        Services::Social().Initialize([] { Services::Social().ActivateApp(); });
    Log::Info("[Halvora.App.Start] Proc SocialSdk. End");
    _initSocialSdk = true;
}

Routine App::Co_InitStatics() {
    Log::Info("[Halvora.App.Start] Proc Statics. Begin");
    std::unique_ptr<Statics::IParser> parser = MakeParser(_parserName);
    if (!parser) {
        Log::Error("[Halvora.App.Start] Proc Statics. Fail. {} is null", _parserName);
        co_return;
    }

    // Shared with the callback, so the flag stays valid even if this routine is destroyed before
    // the load answers. It is a plain bool, so the callback must run on the thread that runs the
    // routines. There is no time limit: the loop below ends only when the callback has come. A
    // failed load ends the wait too, but leaves the database unmarked.
    const auto waiting = std::make_shared<bool>(true);
    Statics::Helper::Init(std::move(parser));
    Statics::Helper::Load([waiting](bool succeeded) {
        *waiting = false;
        if (succeeded)
            Statics::DataBase::SetInitialized();
    });
    while (*waiting)
        co_await NextFrame();
    Log::Info("[Halvora.App.Start] Proc Statics. End");
}

void App::InitAudioManager() {
    Log::Info("[Halvora.App.Start] Proc AudioManager. Begin");
    Audio::AudioManager::Init();
    Log::Info("[Halvora.App.Start] Proc AudioManager. End");
}

void App::InitAnalytics() {
    Log::Info("[Halvora.App.Start] Proc Analytics. Begin");
    Analytics::Init();
    Log::Info("[Halvora.App.Start] Proc Analytics. End");
}

Routine App::Co_InitAdManager() {
    Log::Info("[Halvora.App.Start] Proc AdManager. Not USE");
    // Makes this a coroutine; without it there would be no Routine for Co_Start to await.
    co_return;
}

void App::LoadAppOpenAd() {
    Log::Info("[Halvora.App.Start] Proc AppOpenAd. Not USE");
}

void App::SetAdvertiserTrackingEnabled(bool enabled) {
    Log::Info("[Halvora.App.Start] Proc Advertiser Tracking. SocialSdk. enabled: {}. Begin", TrueOrFalse(enabled));
    if (Services::Social().IsInitialized())
        Services::Social().SetAdvertiserTrackingEnabled(enabled);
    Log::Info("[Halvora.App.Start] Proc Advertiser Tracking. SocialSdk. enabled: {}. End", TrueOrFalse(enabled));
    Log::Info("[Halvora.App.Start] Proc Advertiser Tracking. AdNetworkSdk. enabled: {}. Not USE", TrueOrFalse(enabled));
}

void App::UpdateRemoteConfigWithAnalyticsSdk() {
    Log::Info("[Halvora.App.Start] Proc Update RemoteConfig. with AnalyticsSdk. Not USE");
}

Routine App::Co_UpdateRemoteConfigWithOtherSdk() {
    Log::Info("[Halvora.App.Start] Proc Update RemoteConfig. With OtherSdk. Not USE");
    co_return;
}

Routine App::Co_InitMobileNotification() {
    Log::Info("[Halvora.App.Start] Proc MobileNotification. Not USE");
    co_return;
}

Routine App::InitMobileAnalytics() {
    const auto check = std::make_shared<DependencyCheck>();
    Services::Analytics().CheckDependencies([check](DependencyStatus status) {
        if (status == DependencyStatus::Available)
            _isInitedMobileAnalytics = true;
        // The status must be stored before waiting is cleared, because Co_ReportFailure reads it
        // as soon as it sees waiting turn false.
        check->status = status;
        check->waiting = false;
    });
    // Runs beside the wait below, so a failure that arrives after the time limit is still logged.
    StartRoutine(Co_ReportFailure(check));

    // Frame times are taken off a budget of 15 seconds, about 900 frames at 60 a second. Running
    // out only ends the wait: the callback owns its share of the check and can still set
    // _isInitedMobileAnalytics later.
    for (float timer = DEPENDENCY_CHECK_SECONDS; check->waiting;) {
        timer -= Time::DeltaTime();
        if (timer < 0)
            co_return;
        co_await NextFrame();
    }
    co_await NextFrame();
}

// The log belongs to the main thread, so the answer is watched for from here, however late it comes.
Routine App::Co_ReportFailure(std::shared_ptr<const DependencyCheck> check) {
    while (check->waiting)
        co_await NextFrame();
    if (const DependencyStatus status = check->status; status != DependencyStatus::Available)
        Log::Error("Could not resolve all MobileAnalytics dependencies {}", EnumName(status));
}

void App::GuardVersion() const {
    // Development builds may carry any version; others must pass IsReleaseVersion or they report
    // the version and quit.
    if (BuildSetting::IS_DEV() || IsReleaseVersion(AppFootTail()))
        return;
    Analytics::LogMobileAnalytics("invalid_ver", MA_PARAM::version, AppFootTail());
    Application::Quit();
}

void App::InitErrorSender() {
    if (BuildSetting::IS_DEV())
        SlackLogger::Init();
    Log::OnMessage().Add(this, [](const LogEntry& entry) {
        const std::source_location& origin = entry.origin;
        LogMessageReceiver(entry.message,
                           fmt::format("\n{} ({}:{})", origin.function_name(), origin.file_name(), origin.line()),
                           entry.type);
    });
}

void App::LogMessageReceiver(std::string_view condition, std::string_view stackTrace, LogType type) {
    // Drops everything but errors and exceptions. Those leave a breadcrumb in the crash report in
    // every build, and go to the chat logger in development builds only.
    if (type != LogType::Error && type != LogType::Exception)
        return;
    Services::CrashReport().LogBreadcrumb(fmt::format("{}{}", condition, stackTrace));
    // Many errors are logged by one shared line, and only its callers tell them apart.
    if (BuildTools::BuildSetting::IS_DEV())
        SlackLogger::Send(condition, fmt::format("{}{}", stackTrace, DescribeCallStack()));
}

} // namespace Halvora::Core
