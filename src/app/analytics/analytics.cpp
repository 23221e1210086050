/*
 * Turns what the application reports into calls on the analytics and social services. Public
 * methods build parameter lists and hand them to the helpers in the unnamed namespace. Game events
 * go straight to LogGameEvent, while events sent through SendIfSocialReady are dropped until the
 * social service is initialised. Registered parameters and user properties sit in two maps that
 * are merged in at sending, so they must be set before the event that is to carry them. Init and
 * the start events write the play start time, which the level end reads to work out the time
 * played.
 */
#include "app/analytics/analytics.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "app/user.h"
#include "engine/core/enum_names.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/services.h"
#include "foundation/ordered_map.h"

namespace Halvora::Core {
namespace {

using Engine::EnumName;
using Engine::Preferences;
using Engine::ServiceParam;
using Engine::ServiceParams;
using Engine::Services;
using GameEvent = Engine::AnalyticsService::GameEvent;

// These keys name stored preferences. Changing one makes every installed copy look as if it had
// never set it.
constexpr std::string_view FIRST_OPEN_KEY = "Firstopen";
constexpr std::string_view FIRST_VERSION_KEY = "C_V";
// Serves both as the preference key and as the name of the event sent.
constexpr std::string_view FIRST_TAP_KEY = "f_first_tap";
// Matches Level01 to Level06 in Custom_SubCategory. Raising it without adding members there would
// make After run on into Shade01.
constexpr int TUTORIAL_STAGES = 6;
constexpr int TUTORIAL_DAYS = 3;
// Matches Newunlock01 to Newunlock03 in the same way.
constexpr int NEW_UNLOCK_STEPS = 3;
constexpr int IMPRESSION_MILESTONE = 10;
constexpr int LAST_IMPRESSION_MILESTONE = 100;

constexpr std::string_view REWARDED_VIDEO = "RewardedVideo";
constexpr std::string_view INTERSTITIAL = "Interstitial";
constexpr std::string_view BANNER = "Banner";

Util::OrderedMap<std::string, Analytics::ParamAction> _additionalParam;
Util::OrderedMap<std::string, std::string> _userPropertyParam;
// Empty until Init or a start event sets it.
std::optional<std::int64_t> _playStartTime;

// Counts on through the enumeration's numbers: After(Level01, 2) is Level03. This holds only while
// the members concerned stand next to each other, and nothing here checks the range, so callers
// do.
template <class Enum>
Enum After(Enum first, int steps) {
    return static_cast<Enum>(static_cast<int>(first) + steps);
}

ServiceParam Param(std::string name, std::string_view value) {
    return {std::move(name), std::string(value)};
}
ServiceParam Param(std::string name, int value) {
    return {std::move(name), std::int64_t{value}};
}
// Takes the name from the enumeration, then picks the text or the number overload by the type of
// the value.
template <class Value>
ServiceParam Param(MA_PARAM name, const Value& value) {
    return Param(EnumName(name), value);
}

// The width counts the minus sign, so negative numbers get one place more: 7 becomes "007", -7
// becomes "-007", and 1234 stays "1234".
std::string ThreeDigits(int number) {
    return fmt::format("{:0{}}", number, number < 0 ? 4 : 3);
}

void AddUserProperties(ServiceParams& params) {
    for (const auto& [key, value] : _userPropertyParam)
        params.push_back({key, value});
}

// The event's own parameters come first, then the registered ones, then the user properties. A key
// registered with an empty action is still sent, with a default value. Nothing removes duplicates,
// so a key present in two of these sources appears twice.
ServiceParams WithExtras(ServiceParams params) {
    for (const auto& [key, action] : _additionalParam)
        params.push_back(action ? ServiceParam{key, action()} : ServiceParam{key, {}});
    AddUserProperties(params);
    return params;
}

// The check is on the social service although the event goes to the analytics service.
void SendIfSocialReady(std::string_view eventName, const ServiceParams& params) {
    if (Services::Social().IsInitialized())
        Services::Analytics().LogEvent(eventName, params);
}

void SendWithExtras(MA_EVENT event, ServiceParams params) {
    // The extras are gathered before the readiness check, so registered actions run even when the
    // event is then dropped. They should be cheap and free of side effects.
    SendIfSocialReady(EnumName(event), WithExtras(std::move(params)));
}

// Level events carry the user properties but not the registered parameters.
void SendLevelEvent(MA_EVENT event, ServiceParams params) {
    AddUserProperties(params);
    SendIfSocialReady(EnumName(event), params);
}

void SendAppEvent(std::string_view name) {
    if (Services::Social().IsInitialized())
        Services::Social().LogAppEvent(name);
}

// Status goes in front and score at the back. Score is tested for presence and not for value, so a
// score of 0 is sent.
void SendProgression(std::string_view status, ServiceParams params, std::optional<int> score = {}) {
    params.insert(params.begin(), Param("status", status));
    if (score)
        params.push_back(Param("score", *score));
    Services::Analytics().LogGameEvent(GameEvent::Progression, params);
}

// Stage 7 of "level" becomes "level_7".
ServiceParams StageProgression(std::string_view progression, int stage) {
    return {Param("progression01", fmt::format("{}_{}", progression, stage))};
}

// Day 2, theme 3, step 1 becomes "Day02" and "Theme03-Step01".
ServiceParams DayProgression(int day, int theme, int step) {
    return {Param("progression01", fmt::format("Day{:02}", day)),
            Param("progression02", fmt::format("Theme{:02}-Step{:02}", theme, step))};
}

// The colon adds a level to the design event's id. Day 2 gives "Day2" at step 0, and
// "Day2:Step3_Hat" at step 3 with the name "Hat".
std::string DayFunnel(int day, int step, std::string_view stepName) {
    return step == 0 ? fmt::format("Day{}", day) : fmt::format("Day{}:Step{}_{}", day, step, stepName);
}

// Stage 3 reports under Level03. Stages outside 1 to 6 send nothing, which also keeps After within
// the level members.
void SendTutorialStage(int stage, Custom_OutCome outcome) {
    if (stage >= 1 && stage <= TUTORIAL_STAGES)
        Analytics::EVENT_Custom(Custom_Category::Tutorial, After(Custom_SubCategory::Level01, stage - 1), outcome);
}

// With no start time on record, now is compared with itself and the result is 0.
int SecondsPlayed() {
    const std::int64_t now = Engine::WallClock::NowTicks();
    return static_cast<int>(Engine::WallClock::SecondsBetween(_playStartTime.value_or(now), now));
}

// Fail, level type and click count are left out at their default values. The tests differ: a fail
// of 0 is a real count and is sent, while a level type or click count of 0 is not.
void SendLevelEnd(int level, int success, int playTime, int fail, int levelType, int clickCount) {
    ServiceParams params{Param(MA_PARAM::level_name, ThreeDigits(level)), Param(MA_PARAM::success, success),
                         Param(MA_PARAM::timespent, playTime != 0 ? playTime : SecondsPlayed())};
    if (fail >= 0)
        params.push_back(Param(MA_PARAM::fail, fail));
    if (levelType > 0)
        params.push_back(Param(MA_PARAM::level_type, levelType));
    if (clickCount > 0)
        params.push_back(Param(MA_PARAM::click_count, clickCount));
    SendLevelEvent(MA_EVENT::level_end, std::move(params));
    // Level is the day when this comes from Event_CompleteV2, so there the end of day 1 counts.
    // The event goes each time level 1 ends and carries no parameters.
    if (level == 1)
        SendIfSocialReady(EnumName(MA_EVENT::tutorial_complete), {});
}

// Reports one movement twice: as a resource game event, which always goes, and as a named event,
// which waits for the social service. Only the game event carries itemType.
void SendCurrencyFlow(std::string_view flow, MA_EVENT event, std::string_view currency, int amount,
                      std::string_view itemType, std::string_view placement) {
    Services::Analytics().LogGameEvent(GameEvent::Resource,
                                       {Param("flow", flow), Param("currency", currency), Param("amount", amount),
                                        Param("itemType", itemType), Param("itemId", placement)});
    SendWithExtras(event, {Param(MA_PARAM::placement, placement), Param(MA_PARAM::Virtual_currency_name, currency),
                           Param(MA_PARAM::item_name, currency), Param(MA_PARAM::value, amount)});
}

// Goes out as a game event, so it does not depend on the social service. The optional detail, a
// duration or an error, comes last.
void SendAdEvent(std::string_view action, std::string_view adType, std::string_view placement,
                 std::optional<ServiceParam> detail = {}) {
    ServiceParams params{Param("action", action), Param("type", adType), Param("sdk", Analytics::SDK_NAME),
                         Param("placement", placement)};
    if (detail)
        params.push_back(*detail);
    Services::Analytics().LogGameEvent(GameEvent::Ad, params);
}

// The raw code is reduced to an AdError and sent as its number: 509 maps to NoFill and goes out as
// 3.
void SendAdFailure(std::string_view adType, std::string_view placement, int errorCode) {
    SendAdEvent("FailedShow", adType, placement,
                Param("error", static_cast<int>(Analytics::getLatestAdError(errorCode))));
}

// These two events go whether or not the social service is ready.
void SendAdAction(MA_EVENT event, Ad_Action action, std::string_view placement) {
    Services::Analytics().LogEvent(EnumName(event), WithExtras({Param(MA_PARAM::placement, placement),
                                                                Param(MA_PARAM::action, EnumName(action))}));
}

// The caller must have put the new count into User already. Saving comes before sending, so the
// count is kept even if the event is dropped.
void SaveAndSendImpressions(MA_EVENT event, int count) {
    User::Save();
    SendWithExtras(event, {Param(MA_PARAM::count, count)});
}

// Sends the design event for the particular shop, then the general visit_shop event that all shops
// share.
void SendShopVisit(Custom_SubCategory shop) {
    Analytics::EVENT_Custom(Custom_Category::Normal, shop, Custom_OutCome::Start);
    Analytics::EVENT_VisitShop();
}

void SendShopPurchase(Custom_SubCategory shop) {
    Analytics::EVENT_Custom(Custom_Category::Normal, shop, Custom_OutCome::Buy);
}

// A player is new for as long as the installed version is the first one this device has seen.
void SetNewOrOldDimension() {
    const std::string& version = Engine::Application::Version();
    // The running version is the fallback, so a device with nothing stored compares equal and
    // counts as new.
    const bool isNew = Preferences::GetString(FIRST_VERSION_KEY, version) == version;
    Services::Analytics().SetCustomDimension(isNew ? "NEW" : "OLD");
    // Stored only while new. After an update the first version therefore stays on record and the
    // comparison keeps giving "OLD".
    if (isNew)
        Preferences::SetString(FIRST_VERSION_KEY, version);
}

} // namespace

// The service is initialised before anything is sent through it. Setting the start time here lets
// a level end that had no start event count from launch.
void Analytics::Init() {
    _playStartTime = Engine::WallClock::NowTicks();
    Services::Analytics().Initialize(/*useBuildNumber=*/true);
    EVENT_FirstOpen();
    SetNewOrOldDimension();
}

// The placement is the timer's name. It has to be the one HandleRewardedAdOpening started for the
// pause to affect that ad's duration.
void Analytics::OnApplicationPause(bool pauseStatus, std::string_view placement) {
    Services::Analytics().SetTimerPaused(placement, pauseStatus);
}

// Goes directly to the analytics service, with neither the readiness check nor the extra
// parameters that the other two overloads apply.
void Analytics::LogMobileAnalytics(std::string_view eventName) {
    Services::Analytics().LogEvent(eventName, {});
}

void Analytics::LogMobileAnalytics(std::string_view eventName, MA_PARAM param, std::string_view value) {
    SendIfSocialReady(eventName, WithExtras({Param(param, value)}));
}

void Analytics::LogMobileAnalytics(std::string_view eventName, MA_PARAM param, int value) {
    SendIfSocialReady(eventName, WithExtras({Param(param, value)}));
}

// The map is written even while the social service is not ready, so later events still carry the
// property.
void Analytics::SetUserProperty(std::string_view key, std::string_view value) {
    if (Services::Social().IsInitialized())
        Services::Analytics().SetUserProperty(key, value);
    _userPropertyParam[std::string(key)] = value;
}

// Registering a key again replaces its action. The action is kept from then on, so whatever it
// captures has to stay valid that long.
void Analytics::RegistParamAction(std::string_view key, ParamAction action) {
    _additionalParam[std::string(key)] = std::move(action);
}

// Only a stored 1 counts as sent. The event name itself is the preference key, so it must not
// clash with another preference.
bool Analytics::IsSendedEvent(std::string_view eventName) {
    return Preferences::GetInt(eventName) == 1;
}

void Analytics::SetSendedEvent(std::string_view eventName) {
    Preferences::SetInt(eventName, 1);
}

void Analytics::EVENT_Custom(Custom_Category category, Custom_SubCategory subCategory, Custom_OutCome outcome) {
    EVENT_Custom(category, EnumName(subCategory), outcome);
}

// The three parts are joined by colons, as in "Tutorial:Level01:Start". A colon inside subCategory
// adds a level: "Day2:Step3_Hat" gives "Tutorial:Day2:Step3_Hat:End".
void Analytics::EVENT_Custom(Custom_Category category, std::string_view subCategory, Custom_OutCome outcome) {
    const std::string id = fmt::format("{}:{}:{}", EnumName(category), subCategory, EnumName(outcome));
    Services::Analytics().LogGameEvent(GameEvent::Design, {Param("id", id)});
}

void Analytics::Event_Tutorial_Funnel(std::string_view subCategory, Custom_OutCome outcome) {
    EVENT_Custom(Custom_Category::Tutorial, subCategory, outcome);
}

void Analytics::Event_Normal_Funnel(std::string_view subCategory, Custom_OutCome outcome) {
    EVENT_Custom(Custom_Category::Normal, subCategory, outcome);
}

// Init calls this at every launch; the stored flag is what lets the event through only once.
void Analytics::EVENT_FirstOpen() {
    if (IsSendedEvent(FIRST_OPEN_KEY))
        return;
    SetSendedEvent(FIRST_OPEN_KEY);
    EVENT_Custom(Custom_Category::Tutorial, Custom_SubCategory::Firstopen, Custom_OutCome::Start);
}

// Has its own flag, so it can be called on every tap and still sends once.
void Analytics::EVENT_FirstTap() {
    if (IsSendedEvent(FIRST_TAP_KEY))
        return;
    SetSendedEvent(FIRST_TAP_KEY);
    EVENT_Custom(Custom_Category::Tutorial, Custom_SubCategory::Firstopen, Custom_OutCome::Start);
    LogMobileAnalytics(FIRST_TAP_KEY);
}

// Step 2 reports under Newunlock02. Steps outside 1 to 3 are ignored.
void Analytics::EVENT_NewUnlock(int step) {
    if (step >= 1 && step <= NEW_UNLOCK_STEPS)
        EVENT_Custom(Custom_Category::Tutorial, After(Custom_SubCategory::Newunlock01, step - 1), Custom_OutCome::Open);
}

void Analytics::EVENT_StartShade(int order) {
    Event_Tutorial_Funnel(fmt::format("Shade_{}", order), Custom_OutCome::Start);
}

void Analytics::EVENT_EndShade(int order) {
    Event_Tutorial_Funnel(fmt::format("Shade_{}", order), Custom_OutCome::End);
}

// Restarts the clock that a later level end reads. An item_name of 0 is sent as "000"; only
// negative ones are left out.
void Analytics::Event_Start(std::string_view progression, int stage, int item_name, int level_type) {
    _playStartTime = Engine::WallClock::NowTicks();
    SendProgression("Start", StageProgression(progression, stage));

    ServiceParams params{Param(MA_PARAM::level_name, ThreeDigits(stage))};
    if (item_name >= 0)
        params.push_back(Param(MA_PARAM::item_name, ThreeDigits(item_name)));
    if (level_type > 0)
        params.push_back(Param(MA_PARAM::level_type, level_type));
    SendLevelEvent(MA_EVENT::level_start, std::move(params));
    SendTutorialStage(stage, Custom_OutCome::Start);
}

// Unlike Event_Start, this ignores the progression name, item and level type. The funnel gets a
// start only at step 0 or below on days up to 3, so later steps show there only through their
// ends.
void Analytics::Event_StartV2(std::string_view /*progression*/, int day, int theme, int step, std::string_view stepName,
                              int /*item_name*/, int /*level_type*/) {
    _playStartTime = Engine::WallClock::NowTicks();
    SendProgression("Start", DayProgression(day, theme, step));
    SendLevelEvent(MA_EVENT::level_start, {Param(MA_PARAM::level_name, ThreeDigits(day))});
    if (step <= 0 && day <= TUTORIAL_DAYS)
        Event_Tutorial_Funnel(DayFunnel(day, step, stepName), Custom_OutCome::Start);
}

// Success also serves as the score of the progression event.
void Analytics::Event_Complete(std::string_view progression, int stage, int success, int playTime, int fail,
                               int level_type, int click_count) {
    SendProgression("Complete", StageProgression(progression, stage), success);
    SendLevelEnd(stage, success, playTime, fail, level_type, click_count);
    SendTutorialStage(stage, Custom_OutCome::End);
}

// Every finished step sends a progression event, but level_end waits for the whole day. With a
// playTime of 0 its time counts from the latest Event_StartV2, so a caller that starts each step
// separately passes playTime to report the full day.
void Analytics::Event_CompleteV2(std::string_view /*progression*/, int day, int theme, int step,
                                 std::string_view stepName, int success, bool isDayComplete, int playTime, int fail,
                                 int level_type) {
    SendProgression("Complete", DayProgression(day, theme, step), success);
    if (isDayComplete)
        SendLevelEnd(day, success, playTime, fail, level_type, /*clickCount=*/0);
    if (day <= TUTORIAL_DAYS)
        Event_Tutorial_Funnel(DayFunnel(day, step, stepName), Custom_OutCome::End);
}

// Sends the progression event alone: no level_end, and the clock is not touched.
void Analytics::Event_Fail(std::string_view progression, int stage, int score) {
    SendProgression("Fail", StageProgression(progression, stage), score);
}

void Analytics::Event_Upgrade(std::string_view name, int level) {
    SendWithExtras(MA_EVENT::skill_upgrade, {Param(MA_PARAM::skill_name, name), Param(MA_PARAM::skill_level, level)});
}

void Analytics::Event_GetCoin(std::string_view currency, int amount, std::string_view itemType,
                              std::string_view placement) {
    SendCurrencyFlow("Source", MA_EVENT::earn_virtual_currency, currency, amount, itemType, placement);
}

void Analytics::Event_UseCoin(std::string_view currency, int amount, std::string_view itemType,
                              std::string_view placement) {
    SendCurrencyFlow("Sink", MA_EVENT::spend_virtual_currency, currency, amount, itemType, placement);
}

void Analytics::EVENT_Payment(std::string_view /*adjustEvet*/, std::string_view currency, int amount,
                              std::string_view itemType, std::string_view itemId, std::string_view cartType) {
    Services::Analytics().LogGameEvent(GameEvent::Business, {Param("currency", currency), Param("amount", amount),
                                                             Param("itemType", itemType), Param("itemId", itemId),
                                                             Param("cartType", cartType)});
}

void Analytics::EVENT_VisitShop() {
    LogMobileAnalytics(EnumName(MA_EVENT::visit_shop));
}
void Analytics::EVENT_VisitShop01() {
    SendShopVisit(Custom_SubCategory::VisitShop01);
}
void Analytics::EVENT_VisitShop02() {
    SendShopVisit(Custom_SubCategory::VisitShop02);
}
void Analytics::EVENT_VisitUpgrade() {
    SendShopVisit(Custom_SubCategory::Upgrade);
}
void Analytics::EVENT_BuyShop01() {
    SendShopPurchase(Custom_SubCategory::VisitShop01);
}
void Analytics::EVENT_BuyShop02() {
    SendShopPurchase(Custom_SubCategory::VisitShop02);
}
void Analytics::EVENT_BuyUpgrade() {
    SendShopPurchase(Custom_SubCategory::Upgrade);
}

void Analytics::EVENT_MobileNotification(Event_Action action, Noti_Placement placement) {
    SendWithExtras(MA_EVENT::notification,
                   {Param(MA_PARAM::placement, EnumName(placement)), Param(MA_PARAM::action, EnumName(action))});
}

// Every action ends in the ad_rewarded event, while start, close and rewarded also send a game
// event first. The duration comes from the timer that HandleRewardedAdOpening starts under the
// same placement, so that call has to precede start.
void Analytics::EVENT_AdReward(Ad_Action action, std::string_view placement, bool isFirst) {
    if (action == Ad_Action::start) {
        _rewardPlacement = placement;
        SendAdEvent("Show", REWARDED_VIDEO, placement,
                    ServiceParam{"duration", Services::Analytics().StopTimer(placement)});
    } else if (action == Ad_Action::close) {
        SendAdFailure(REWARDED_VIDEO, placement, latestRewardedVideoError);
    } else if (action == Ad_Action::rewarded) {
        SendAdEvent("RewardReceived", REWARDED_VIDEO, placement);
    }
    SendWithExtras(MA_EVENT::ad_rewarded,
                   {Param(MA_PARAM::placement, placement), Param(MA_PARAM::action, EnumName(action)),
                    Param(MA_PARAM::is_first, isFirst ? 1 : 0)});
}

// Start only records the placement; the "Show" game event waits for impression. Both failures read
// latestInterstitialError, which must be set beforehand.
void Analytics::EVENT_AdInterstitial(Ad_Action action, std::string_view placement) {
    if (action == Ad_Action::start)
        _interstitialPlacement = placement;
    else if (action == Ad_Action::impression)
        SendAdEvent("Show", INTERSTITIAL, placement);
    else if (action == Ad_Action::fail_show || action == Ad_Action::fail_load)
        SendAdFailure(INTERSTITIAL, placement, latestInterstitialError);
    SendAdAction(MA_EVENT::ad_interstitial, action, placement);
}

void Analytics::EVENT_AdOpen(Ad_Action action, std::string_view placement) {
    SendAdAction(MA_EVENT::ad_open, action, placement);
}

void Analytics::EVENT_IsImpression() {
    User::SetIsImpressionCount(User::IsImpressionCount() + 1);
    SaveAndSendImpressions(MA_EVENT::ad_interstital_end, User::IsImpressionCount());
}

void Analytics::EVENT_RvImpression() {
    User::SetRvImpressionCount(User::RvImpressionCount() + 1);
    SaveAndSendImpressions(MA_EVENT::ad_rewarded_end, User::RvImpressionCount());
}

// Each impression sends "AdImpression", and each tenth up to 100 a second event. A count of 20
// adds "AdImpression_20", while 25 and 110 add nothing.
void Analytics::EVENT_AdImpression() {
    const int count = User::AdImpressionCount() + 1;
    User::SetAdImpressionCount(count);
    SaveAndSendImpressions(MA_EVENT::ad_impression_end, count);
    SendAppEvent("AdImpression");
    if (count >= 1 && count <= LAST_IMPRESSION_MILESTONE && count % IMPRESSION_MILESTONE == 0)
        SendAppEvent(fmt::format("AdImpression_{}", count));
}

// The timer runs until EVENT_AdReward stops it on start.
void Analytics::HandleRewardedAdOpening(std::string_view placement) {
    Services::Analytics().StartTimer(placement);
}

// Keeps the code for later reading. The failure itself goes out only as the ad_rewarded event,
// with is_first as 0.
void Analytics::HandleRewardedAdFailedToLoad(std::string_view placement, int code) {
    latestRewardedVideoError = code;
    EVENT_AdReward(Ad_Action::fail_load, placement, false);
}

void Analytics::HandleRewardedAdFailedToShow(std::string_view placement, int code) {
    latestRewardedVideoError = code;
    EVENT_AdReward(Ad_Action::fail_show, placement, false);
}

// The code is stored before the event is sent, because EVENT_AdInterstitial reads it from there.
// The other order would report the previous failure's code.
void Analytics::HandleInterstitialFailedToLoad(std::string_view placement, int code) {
    latestInterstitialError = code;
    EVENT_AdInterstitial(Ad_Action::fail_load, placement);
}

void Analytics::HandleInterstitialFailedToShow(std::string_view placement, int code) {
    latestInterstitialError = code;
    EVENT_AdInterstitial(Ad_Action::fail_show, placement);
}

void Analytics::HandleInterstitialLeftApplication(std::string_view placement) {
    SendAdEvent("Clicked", INTERSTITIAL, placement);
}

// Passes the code on directly; banners keep no latest error.
void Analytics::HandleBannerFailedToLoad(int code) {
    SendAdFailure(BANNER, "", code);
}

void Analytics::HandleBannerOpened() {
    SendAdEvent("Clicked", BANNER, "");
}

void Analytics::HandleAdClickedEvent(std::string_view /*adUnitId*/) {
    SendAppEvent("AdClick");
}

// Looks the code up in a short list: 520 gives Offline, and a code that is not listed, such as
// 999, gives Unknown.
Analytics::AdError Analytics::getLatestAdError(int errorCode) {
    constexpr std::pair<int, AdError> KNOWN_CODES[] = {
        {508, AdError::InternalError},   {510, AdError::InternalError},    {509, AdError::NoFill},
        {520, AdError::Offline},         {524, AdError::UnableToPrecache}, {526, AdError::UnableToPrecache},
        {1022, AdError::InvalidRequest}, {1023, AdError::InvalidRequest},  {1036, AdError::InvalidRequest},
        {1037, AdError::InvalidRequest}};
    const auto* known = std::ranges::find(KNOWN_CODES, errorCode, &std::pair<int, AdError>::first);
    return known != std::end(KNOWN_CODES) ? known->second : AdError::Unknown;
}

} // namespace Halvora::Core
