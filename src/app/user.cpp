/*
 * Loads, changes and saves the user profile, which is one static record plus a big-integer coin
 * amount with a file of its own. Getters of stored values go through Data, which loads on first
 * use; setters go through Change, which also marks the profile as changed, and Save writes both
 * files only when that mark is set. Reading works member by member: ForEachField pairs each field
 * with the JSON member of the same name, and ReadMember leaves the default in place where the
 * stored value does not read.
 */
#include "app/user.h"

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/file_save_util.h"
#include "engine/core/codec.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "foundation/big_integer_util.h"
#include "foundation/collection_extensions.h"
#include "foundation/date_time_text.h"
#include "foundation/json_node.h"

namespace Halvora::Core {

namespace {

using Util::JsonNode;

constexpr const char* FILENAME = "UserData";

std::string NowText() {
    return Util::DateTimeText::Format(WallClock::NowTicks(), Util::DateTimeText::GENERAL_FORMAT);
}

int Today() {
    return WallClock::ToCalendar(WallClock::NowTicks()).day;
}

// Both ends of the range are valid, which is why the arrays have one element more than the highest
// id: skins run from 0 to 100 in 101 elements, banners from 0 to 10 in 11.
bool IsValidId(std::string_view kind, int id, int maxId) {
    const bool isValid = id >= 0 && id <= maxId;
    if (!isValid) {
        Log::Error("[User] There is no {} with the id {}.", kind, id);
    }
    return isValid;
}

bool IsSkin(int id) {
    return IsValidId("skin", id, User::SKIN_ID_MAX);
}

bool IsBanner(int id) {
    return IsValidId("banner", id, User::BANNER_ID_MAX);
}

bool IsScalar(const JsonNode& node) {
    return !node.IsMissing() && !node.IsObject() && !node.IsArray();
}

// Each gives false when the member is damaged: null, absent, of another kind, or with an element that does not read.
// A damaged member keeps the value of a new profile.
template <class Scalar>
    requires std::is_same_v<Scalar, int> || std::is_same_v<Scalar, bool>
bool ReadMember(const JsonNode& node, Scalar& value) {
    const std::optional<Scalar> read =
        IsScalar(node) ? Util::CollectionExtensions::TryParse<Scalar>(node.Text()) : std::nullopt;
    // Without a parsed result, value is assigned to itself and so keeps its default.
    value = read.value_or(value);
    return read.has_value();
}

bool ReadMember(const JsonNode& node, std::string& value) {
    // A node for which IsMended holds counts as damaged, and its text is not taken over.
    const bool isRead = IsScalar(node) && !node.IsMended();
    if (isRead) {
        value = node.Text();
    }
    return isRead;
}

// A shorter array than the profile's is padded with the values of a new profile.
template <class T, size_t SIZE>
bool ReadMember(const JsonNode& node, std::array<T, SIZE>& values) {
    bool isWhole = node.IsArray();
    // Elements beyond SIZE are ignored. Five stored elements for an array of 11 set the first
    // five, and the member still counts as read.
    for (size_t i = 0; i < std::min(SIZE, node.Children().size()); ++i) {
        // ReadMember stands on the left of && so that the elements after a damaged one are still
        // read.
        isWhole = ReadMember(node.Children()[i], values[i]) && isWhole;
    }
    return isWhole;
}

// A stored text that is not a profile at all is moved aside. One with damaged members is copied aside and written
// again with what does read, so that the damage is reported once.
std::optional<User::UserData> ReadStoredProfile() {
    const std::string text = FileSaveUtil::Load(FILENAME);
    if (text.empty()) {
        // An empty text can mean an absent file or an empty one. Only an existing file is reported
        // and moved aside; an absent one is the normal first start. The error_code overload keeps
        // a failed lookup from throwing.
        if (std::error_code error; std::filesystem::exists(FileSaveUtil::PathOf(FILENAME), error)) {
            Log::Error("[User] {} is empty. The profile starts anew.", FILENAME);
            FileSaveUtil::MoveAside(FILENAME);
        }
        return std::nullopt;
    }
    const JsonNode node = JsonNode::Parse(text).value_or(JsonNode());
    if (!node.IsObject()) {
        Log::Error("[User] {} is not a JSON object. The profile starts anew.", FILENAME);
        FileSaveUtil::MoveAside(FILENAME);
        return std::nullopt;
    }

    User::UserData data;
    std::vector<std::string_view> damaged;
    ForEachField(data, [&](std::string_view name, auto& field) {
        if (!ReadMember(node[name], field)) {
            damaged.push_back(name);
        }
    });
    // Without stored totals the daily counts and their days are cleared as well, so the three
    // banner arrays start together. This comes before the save below, which then writes the
    // cleared values.
    if (node["banner_total_cnt"].Children().empty()) {
        data.InitCPBannerInfo();
    }
    if (!damaged.empty()) {
        Log::Error("[User] {} has members that cannot be read: {}", FILENAME, fmt::to_string(fmt::join(damaged, ", ")));
        // The copy has to precede the save, which writes to the same file name.
        FileSaveUtil::CopyAside(FILENAME);
        data.SaveToLocal();
    }
    return data;
}

BigInteger ReadStoredBigCoin() {
    const std::string text =
        FileSaveUtil::Load(User::FILENAME_BIGCOIN, User::USE_ENCODE_BIGCOIN, User::USE_ENCODE_BIGCOIN);
    const std::optional<BigInteger> amount = Util::BigIntegerUtil::TryParse(text);
    std::error_code error;
    // An absent file gives 0 without a message. A text that is no number, or an empty file that
    // exists, also gives 0 but is logged and moved aside.
    if (!amount &&
        (!text.empty() ||
         std::filesystem::exists(FileSaveUtil::PathOf(User::FILENAME_BIGCOIN, User::USE_ENCODE_BIGCOIN), error))) {
        Log::Error("[User] {} holds no amount. The coins start from 0.", User::FILENAME_BIGCOIN);
        FileSaveUtil::MoveAside(User::FILENAME_BIGCOIN, User::USE_ENCODE_BIGCOIN);
    }
    return amount.value_or(0);
}

} // namespace

std::optional<User::UserData> User::_data;

User::UserData User::UserData::LoadFromLocal() {
    if (std::optional<UserData> stored = ReadStoredProfile()) {
        return *stored;
    }
    UserData data;
    // Set only for a new profile; SaveToLocal renews updateTime but leaves createTime alone.
    data.createTime = NowText();
    data.SaveToLocal();
    return data;
}

bool User::UserData::SaveToLocal() {
    updateTime = NowText();
    // The ordered variant keeps the members in the order in which the fields are visited; the
    // plain json type would sort them by name.
    nlohmann::ordered_json json;
    ForEachField(*this, [&](std::string_view name, const auto& field) { json[std::string(name)] = field; });
    // With the replace handler, invalid UTF-8 in a string such as nick_name is written as a
    // replacement character. The default handler would throw and nothing would be saved.
    return FileSaveUtil::Save(FILENAME, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void User::UserData::InitCPBannerInfo() {
    banner_total_cnt.fill(0);
    banner_daily_cnt.fill(0);
    banner_daily_time.fill(0);
}

void User::Init() {
    // A repeated call keeps the record in memory and its LastAdTime, but reads the coins from
    // their file again.
    if (!_data) {
        _data = UserData::LoadFromLocal();
        LastAdTime = WallClock::NowTicks();
    }
    _bigCoin = ReadStoredBigCoin();
}

void User::Save() {
    // Only Change sets _dirty, and it loads the profile first, so _data holds a value here.
    if (_dirty) {
        // The coins are written only after the record was saved. If either write fails, _dirty
        // stays set and the next Save repeats both.
        _dirty = !(_data->SaveToLocal() &&
                   FileSaveUtil::Save(FILENAME_BIGCOIN, _bigCoin.str(), USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN));
    }
}

const User::UserData& User::Data() {
    if (!_data) {
        Init();
    }
    return *_data;
}

User::UserData& User::Change() {
    Data();
    _dirty = true;
    return *_data;
}

void User::SetCoin(int value) {
    Change().coin = std::max(value, 0);
    // Raised after the value is stored and with the stored value, so SetCoin(-5) reports 0. It is
    // raised even when the amount stays the same.
    OnChangedCoinEvent.Raise(Coin());
}

const BigInteger& User::BigCoin() {
    Data();
    return _bigCoin;
}

void User::SetBigCoin(const BigInteger& value) {
    Change();
    _bigCoin = value < 0 ? BigInteger(0) : value;
    OnChangeBigCoinEvent.Raise(_bigCoin);
}

void User::SetLastLoseCoin(int value) {
    Change();
    _lastLoseCoin = value;
}

int User::GetSkinCnt(int skinID) {
    return IsSkin(skinID) ? Data().skin_piece_cnt[skinID] : 0;
}

void User::IncreaseSkinCnt(int skinID, int val) {
    // The id is checked before Change is called, so a bad id does not mark the profile as changed.
    if (IsSkin(skinID)) {
        Change().skin_piece_cnt[skinID] += val;
    }
}

bool User::IsSkinFound(int skinID) {
    return IsSkin(skinID) && Data().skin_find[skinID];
}

void User::SetSkinFound(int skinID) {
    if (IsSkin(skinID)) {
        Change().skin_find[skinID] = true;
    }
}

bool User::IsSkinUnlocked(int skinID) {
    return IsSkin(skinID) && Data().skin_unlock[skinID];
}

void User::SetSkinUnlocked(int skinID) {
    if (IsSkin(skinID)) {
        Change().skin_unlock[skinID] = true;
    }
}

void User::SetSkinUnlockedAll() {
    Change().skin_unlock.fill(true);
}

int User::GetBannerCount(int bannerID) {
    return IsBanner(bannerID) ? Data().banner_total_cnt[bannerID] : 0;
}

int User::GetDailyBannerCount(int bannerID) {
    // A daily count is valid only for the day stored beside it; on another day it reads as 0
    // without being reset. IsBanner comes first because it guards the indexing.
    return IsBanner(bannerID) && Data().banner_daily_time[bannerID] == Today() ? Data().banner_daily_cnt[bannerID] : 0;
}

void User::IncreaseBannerCount(int bannerID) {
    if (!IsBanner(bannerID)) {
        return;
    }
    UserData& data = Change();
    // Must run before the day is updated, since GetDailyBannerCount compares the old day with
    // today. A count of 4 stored for day 12 becomes 5 on day 12, but 1 on day 13.
    data.banner_daily_cnt[bannerID] = GetDailyBannerCount(bannerID) + 1;
    data.banner_daily_time[bannerID] = Today();
    ++data.banner_total_cnt[bannerID];
}

} // namespace Halvora::Core
