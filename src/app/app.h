#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/platform/system_language.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <atomic>
#include <string>

namespace Halvora::Core {

// The application object. It stands in the loading scene, outlives it, and runs the start-up steps one to a frame; the
// loading screen waits for IsInitialized. It also keeps the language choice and hosts routines for code that is not a
// component.
class App : public Component {
    DECLARE_COMPONENT(App, Component)

public:
    enum class ResolutionType { Native, _720, _900, _1080 };

    static constexpr SystemLanguage DEFAULT_LAN = SystemLanguage::English;

    static inline Ref<App> singleton;
    static inline Event<> OnChangedRemoteConfig;

    static bool IsInitialized() { return singleton && singleton->_isInitialized; }
    static bool IsInitedMobileAnalytics() { return _isInitedMobileAnalytics; }
    static void SetIsInitedMobileAnalytics(bool inited) { _isInitedMobileAnalytics = inited; }

    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool changed);

    // Logs an error and runs nothing while there is no application object.
    static RoutineHandle Coroutine(Routine routine);
    static void CancelCoroutine(RoutineHandle handle) { handle.Stop(); }
    // An empty routine only stops the old one.
    static void SwapCoroutine(RoutineHandle& handle, Routine routine);
    static void ReleaseCoroutine(RoutineHandle& handle);

    static void SetResolution(ResolutionType type);
    // Scales the screen down so that its shorter side has this many pixels; never up.
    static void SetResolution(int resShort);
    static void RegistDontDestroy();

    const std::string& AppFootTail() const;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    struct DependencyCheck;

    Routine Co_Start();
    static void InitAdjust();
    static void InitSocialSdk();
    Routine Co_InitStatics();
    static void InitAudioManager();
    static void InitAnalytics();
    static Routine Co_InitAdManager();
    static void LoadAppOpenAd();
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static void UpdateRemoteConfigWithAnalyticsSdk();
    static Routine Co_UpdateRemoteConfigWithOtherSdk();
    static Routine Co_InitMobileNotification();
    Routine InitMobileAnalytics();
    static Routine Co_ReportFailure(std::shared_ptr<const DependencyCheck> check);
    void GuardVersion() const;

    void InitErrorSender();
    static void LogMessageReceiver(std::string_view condition, std::string_view stackTrace, LogType type);

    static inline SystemLanguage _language = SystemLanguage::Unknown;
    static inline bool _initSocialSdk = false;
    static inline std::atomic<bool> _isInitedMobileAnalytics = false;

    std::string _parserName = "Halvora.Statics.Parser";
    bool _isInitialized = false;
    std::int64_t _pausedTime = 0;
};

} // namespace Halvora::Core
