/*
 * Defines the fixed vocabulary of the reports: events, parameters, design event parts, ad actions
 * and placements. BOOST_DEFINE_ENUM_CLASS makes member names available at run time, which is how
 * analytics.cpp turns them into text. Order matters as well in Custom_SubCategory, where the Level
 * and Newunlock members are reached by counting on from the first, so each run must stay unbroken.
 * The enumerations from AD_TYPE onward are plain ones without that description.
 */
#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

// The member names of these enumerations are what is sent, so they are spelled as the reports expect them.
namespace Halvora::Core {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(MA_EVENT,
    NONE, level_end, level_start, tutorial_complete, spend_virtual_currency, earn_virtual_currency, ad_rewarded,
    ad_interstitial, visit_shop, ad_impression, skill_upgrade, prompt_ratings, notification, ad_open,
    ad_interstital_end, ad_rewarded_end, ad_impression_end)
BOOST_DEFINE_ENUM_CLASS(MA_PARAM,
    NONE, level_name, success, timespent, Virtual_currency_name, value, item_name, is_first, placement, action,
    ad_format, ad_platform, ad_source, ad_unit_name, currency, skill_name, skill_level, best_score, fail, level_type,
    placementid, click_count, count, version)

BOOST_DEFINE_ENUM_CLASS(Custom_Category, Tutorial, Normal)
BOOST_DEFINE_ENUM_CLASS(Custom_SubCategory,
    Firstopen, Firstline, Level01, Level02, Level03, Level04, Level05, Level06, Shade01, Newunlock01, Newunlock02,
    Newunlock03, VisitShop01, VisitShop02, Upgrade)
BOOST_DEFINE_ENUM_CLASS(Custom_OutCome, Start, End, Open, Buy)

BOOST_DEFINE_ENUM_CLASS(Ad_Action,
    none, prompt, start, shown, dismissed, close, rewarded, impression, fail_show, fail_load)
BOOST_DEFINE_ENUM_CLASS(Event_Action, none, prompt, accept, deny)
BOOST_DEFINE_ENUM_CLASS(Noti_Placement, none, ios, option)

enum class AD_TYPE { None, interstitial, reward_video, banner };
// Numbered from 0, so the figure in each name equals its value, from ADFN_ISC_1_CHECK as 1 to
// ADFN_ISC_10_CALL as 10. A member put in between would break that.
enum class FUNNEL_AD_IS {
    ADFN_ISC_S, ADFN_ISC_1_CHECK, ADFN_ISC_2_ON, ADFN_ISC_3_LV, ADFN_ISC_4_INTER, ADFN_ISC_5_N_N, ADFN_ISC_6_TRY,
    ADFN_ISC_7_CALLBACK, ADFN_ISC_8_ID, ADFN_ISC_9_READY, ADFN_ISC_10_CALL, ADFN_ISC_E,
};

// The agreed words for currencies, placements and items in reports.
struct AnalyticsString {
    static constexpr std::string_view COIN = "coin";

    enum class AD_Placement {
        none, flag, shopcoin, shopopen_cool_, levelend, unlock_cool_, treasurebox, colorchange, levelend_ad3x,
        shop_coin, shop_item_, shadow_open, undo, redo, skinshop, ThemePurchase, special_enter, magic_mid, magic_end,
        bonus_enter, jump_daily, ThemeUnlock, ThemeAdCo,
    };
    enum class ItemType { buy, reward, holiday_item };
    enum class ItemID {
        LevelEnd, RoundEnd, LevelendAd3x, LevelendAd, Shop, SkinShop, LevelendPlay, RandomUnlock, TreasureShop,
        BonusGame,
    };
    // Shares names with AD_Placement but not values: levelend_ad3x is 8 there and 5 here, so the
    // two cannot be converted by number.
    enum class MA_Placement {
        flag, shopcoin, shopopen_cool_, levelend, unlock_cool_, levelend_ad3x, skinshop, levelend_play, skinshop_cute,
        random_unlock, app_start,
    };
};
// clang-format on

} // namespace Halvora::Core
