/*
 * Offers the application's reporting as static methods, so callers need no instance and share one
 * set of state. Init comes first, because it initialises the analytics service that the events go
 * through. Event methods cover design, progression, economy and ad reports, while the Handle
 * methods take the outcome of ads and turn it into those events, timers or stored error codes. The
 * names they accept come from the enumerations in analytics_names.h.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/analytics/analytics_names.h"

namespace Halvora::Core {

// The one door through which the application reports to the analytics and social services. Named events with
// parameters and social app events are dropped while the social service is not initialised; game events always go.
class Analytics {
public:
    // Gives the value of an extra parameter at the moment of sending.
    using ParamAction = std::function<std::string()>;

    // Sent as numbers, from Unknown as 1 to UnableToPrecache as 6, so reordering the members
    // changes what the reports mean.
    enum class AdError { Unknown = 1, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };

    // As the progression argument of Event_Start with stage 4, this gives "level_4".
    static constexpr std::string_view PROGRESSION_EVENT = "level";
    // Goes as the sdk parameter of every ad game event.
    static constexpr std::string_view SDK_NAME = "mediation";

    // The fail handlers write these two codes and nothing here resets them, so a code stays until
    // the next failure of the same ad type.
    static inline int latestRewardedVideoError = 0;
    static inline int latestInterstitialError = 0;

    static void Init();
    // True pauses the timer named by placement and false lets it go on.
    static void OnApplicationPause(bool pauseStatus, std::string_view placement);

    static void LogMobileAnalytics(std::string_view eventName);
    static void LogMobileAnalytics(std::string_view eventName, MA_PARAM param, std::string_view value);
    static void LogMobileAnalytics(std::string_view eventName, MA_PARAM param, int value);
    // Calling it again with the same key replaces the value that later events carry.
    static void SetUserProperty(std::string_view key, std::string_view value);
    // The action runs each time an event with extras is put together, not when it is registered.
    static void RegistParamAction(std::string_view key, ParamAction action);
    static bool IsSendedEvent(std::string_view eventName);
    static void SetSendedEvent(std::string_view eventName);

    // Design events.
    static void EVENT_Custom(Custom_Category category, Custom_SubCategory subCategory, Custom_OutCome outcome);
    // Takes free text for reports that have no Custom_SubCategory member.
    static void EVENT_Custom(Custom_Category category, std::string_view subCategory, Custom_OutCome outcome);
    static void Event_Tutorial_Funnel(std::string_view subCategory, Custom_OutCome outcome);
    static void Event_Normal_Funnel(std::string_view subCategory, Custom_OutCome outcome);
    static void EVENT_FirstOpen();
    static void EVENT_FirstTap();
    // Accepts steps 1 to 3.
    static void EVENT_NewUnlock(int step);
    static void EVENT_StartShade(int order);
    static void EVENT_EndShade(int order);

    // Progression. A playTime of 0 stands for the seconds since the last start event.
    static void Event_Start(std::string_view progression, int stage, int item_name = -1, int level_type = 0);
    // Progression, item_name and level_type are accepted but not used.
    static void Event_StartV2(std::string_view progression, int day, int theme, int step, std::string_view stepName,
                              int item_name = -1, int level_type = 0);
    // The defaults of fail, level_type and click_count mean that the parameter is left out of the
    // event.
    static void Event_Complete(std::string_view progression, int stage, int success, int playTime = 0, int fail = -1,
                               int level_type = 0, int click_count = 0);
    // Call it for each finished step, with isDayComplete true only on the last one, as that is
    // what sends level_end.
    static void Event_CompleteV2(std::string_view progression, int day, int theme, int step, std::string_view stepName,
                                 int success, bool isDayComplete, int playTime = 0, int fail = -1, int level_type = 0);
    static void Event_Fail(std::string_view progression, int stage, int score);
    static void Event_Adjust_Complete(int /*stage*/) {}
    static void Event_Upgrade(std::string_view name, int level);

    // Economy and shops.
    static void Event_GetCoin(std::string_view currency, int amount, std::string_view itemType,
                              std::string_view placement);
    static void Event_UseCoin(std::string_view currency, int amount, std::string_view itemType,
                              std::string_view placement);
    // The first argument is not used, and the report goes out as a game event only.
    static void EVENT_Payment(std::string_view adjustEvet, std::string_view currency, int amount,
                              std::string_view itemType, std::string_view itemId, std::string_view cartType);
    static void EVENT_VisitShop();
    static void EVENT_VisitShop01();
    static void EVENT_VisitShop02();
    static void EVENT_VisitUpgrade();
    static void EVENT_BuyShop01();
    static void EVENT_BuyShop02();
    static void EVENT_BuyUpgrade();
    static void EVENT_ShopAdRewared() {}
    static void EVENT_MobileNotification(Event_Action action, Noti_Placement placement);

    // Ads.
    static void EVENT_AdReward(Ad_Action action, std::string_view placement, bool isFirst);
    static void EVENT_AdInterstitial(Ad_Action action, std::string_view placement);
    static void EVENT_AdOpen(Ad_Action action, std::string_view placement);
    // This and the next two each raise a counter in User, save it and send the new total, so each
    // is called once per impression.
    static void EVENT_IsImpression();
    static void EVENT_RvImpression();
    static void EVENT_AdImpression();
    // Starts the timer whose duration EVENT_AdReward reports on start, so both need the same
    // placement.
    static void HandleRewardedAdOpening(std::string_view placement);
    static void HandleRewardedAdFailedToLoad(std::string_view placement, int code);
    static void HandleRewardedAdFailedToShow(std::string_view placement, int code);
    static void HandleInterstitialFailedToLoad(std::string_view placement, int code);
    static void HandleInterstitialFailedToShow(std::string_view placement, int code);
    static void HandleInterstitialLeftApplication(std::string_view placement);
    static void HandleBannerFailedToLoad(int code);
    static void HandleBannerOpened();
    static void HandleAdClickedEvent(std::string_view adUnitId);
    static void HandleUserEarnedReward() {}
    static void HandleRewardedAdClosed() {}
    static void HandleInterstitialOpened() {}
    // Depends on nothing but its argument.
    static AdError getLatestAdError(int errorCode);

private:
    static inline std::string _interstitialPlacement;
    static inline std::string _rewardPlacement;
};

} // namespace Halvora::Core
