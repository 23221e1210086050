#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "engine/core/event.h"
#include "foundation/big_integer.h"
#include "foundation/namespaces.h"

namespace Halvora::Core {

// The application's own user profile, apart from the game's save records: the files "UserData" and "UserData_BigCoin".
// Setters only mark it as changed; Save writes it.
class User {
public:
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;
    static constexpr const char* FILENAME_BIGCOIN = "UserData_BigCoin";
    static constexpr bool USE_ENCODE_BIGCOIN = true;

    // The stored record. Its field names, in this order, are the file's member names.
    struct UserData {
        int score = 0;
        int last_ranking = 0;
        std::string sdk_uid;
        int color = -1;
        int skin = -1;
        int item = -1;
        int coin = 0;
        int key = 0;
        int stage = 1;
        int adimpressionCount = 0;
        int rvimpressionCount = 0;
        int isimpressionCount = 0;
        std::string nick_name;
        std::string country = "US";
        std::string createTime;
        std::string updateTime;
        std::array<int, BANNER_ID_MAX + 1> banner_total_cnt{};
        std::array<int, BANNER_ID_MAX + 1> banner_daily_cnt{};
        std::array<int, BANNER_ID_MAX + 1> banner_daily_time{}; // the day of the month of each daily count
        std::array<int, SKIN_ID_MAX + 1> skin_piece_cnt{};
        std::array<bool, SKIN_ID_MAX + 1> skin_unlock{};
        std::array<bool, SKIN_ID_MAX + 1> skin_find{};
        bool is_country_unlocked = false;
        bool is_reward_shown = false;
        int roundCoin = 0;
        bool isOnOpenAppAds = false;

        // Without a readable file, makes a new profile and writes it at once.
        static UserData LoadFromLocal();
        // Stamps updateTime first.
        bool SaveToLocal();
        void InitCPBannerInfo();

        BOOST_DESCRIBE_CLASS(UserData, (),
                             (score, last_ranking, sdk_uid, color, skin, item, coin, key, stage, adimpressionCount,
                              rvimpressionCount, isimpressionCount, nick_name, country, createTime, updateTime,
                              banner_total_cnt, banner_daily_cnt, banner_daily_time, skin_piece_cnt, skin_unlock,
                              skin_find, is_country_unlocked, is_reward_shown, roundCoin, isOnOpenAppAds),
                             (), ())
    };

    static inline Event<int> OnChangedCoinEvent;
    static inline Event<const BigInteger&> OnChangeBigCoinEvent;
    // Wall-clock ticks; it starts at the time at which the profile is loaded.
    static inline int64_t LastAdTime = 0;

    static void Init();
    static bool IsInitialize() { return _data.has_value(); }
    // Writes only a changed profile, which stays marked as changed when that fails.
    static void Save();

    // A negative amount is stored as 0.
    static int Coin() { return Data().coin; }
    static void SetCoin(int value);
    static const BigInteger& BigCoin();
    static void SetBigCoin(const BigInteger& value);
    // Not stored.
    static int LastLoseCoin() { return _lastLoseCoin; }
    static void SetLastLoseCoin(int value);

    static int IsImpressionCount() { return Data().isimpressionCount; }
    static void SetIsImpressionCount(int value) { Change().isimpressionCount = value; }
    static int RvImpressionCount() { return Data().rvimpressionCount; }
    static void SetRvImpressionCount(int value) { Change().rvimpressionCount = value; }
    static int AdImpressionCount() { return Data().adimpressionCount; }
    static void SetAdImpressionCount(int value) { Change().adimpressionCount = value; }
    static int RoundCoin() { return Data().roundCoin; }
    static void SetRoundCoin(int value) { Change().roundCoin = value; }
    static int Key() { return Data().key; }
    static void SetKey(int value) { Change().key = value; }
    static int Stage() { return Data().stage; }
    static void SetStage(int value) { Change().stage = value; }
    static const std::string& NickName() { return Data().nick_name; }
    static void SetNickName(const std::string& value) { Change().nick_name = value; }
    static const std::string& Country() { return Data().country; }
    static void SetCountry(const std::string& value) { Change().country = value; }
    static int Skin() { return Data().skin; }
    static void SetSkin(int value) { Change().skin = value; }
    static int Item() { return Data().item; }
    static void SetItem(int value) { Change().item = value; }
    static int Color() { return Data().color; }
    static void SetColor(int value) { Change().color = value; }
    static int Score() { return Data().score; }
    static void SetScore(int value) { Change().score = value; }
    static int LastRanking() { return Data().last_ranking; }
    static void SetLastRanking(int value) { Change().last_ranking = value; }
    static bool IsCountryUnlocked() { return Data().is_country_unlocked; }
    static void SetIsCountryUnlocked(bool value) { Change().is_country_unlocked = value; }
    static bool IsRewardShown() { return Data().is_reward_shown; }
    static void SetIsRewardShown(bool value) { Change().is_reward_shown = value; }
    static bool IsOnOpenAppAds() { return Data().isOnOpenAppAds; }
    static void SetIsOnOpenAppAds(bool value) { Change().isOnOpenAppAds = value; }
    static const std::string& ANALYTICS_UID() { return Data().sdk_uid; }
    static void SetANALYTICS_UID(const std::string& value) { Change().sdk_uid = value; }

    // An id out of range logs an error, reads as 0 or false and changes nothing.
    static int GetSkinCnt(int skinID);
    static void IncreaseSkinCnt(int skinID, int val);
    static bool IsSkinFound(int skinID);
    static void SetSkinFound(int skinID);
    static bool IsSkinUnlocked(int skinID);
    static void SetSkinUnlocked(int skinID);
    static void SetSkinUnlockedAll();
    static int GetBannerCount(int bannerID);
    static int GetDailyBannerCount(int bannerID);
    static void IncreaseBannerCount(int bannerID);

private:
    // These two load the profile if Init has not.
    static const UserData& Data();
    static UserData& Change();

    static std::optional<UserData> _data;
    static inline bool _dirty = false;
    static inline int _lastLoseCoin = 0;
    static inline BigInteger _bigCoin;
};

} // namespace Halvora::Core
