#include "app/user.h"

#include <nlohmann/json.hpp>

#include "app/file_save_util.h"
#include "engine/core/codec.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "foundation/big_integer_util.h"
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

// A missing member keeps the value of a new profile.
void ReadMember(const JsonNode& node, int& value) {
    value = node.AsInt(value);
}

void ReadMember(const JsonNode& node, bool& value) {
    value = node.AsBool(value);
}

void ReadMember(const JsonNode& node, std::string& value) {
    if (!node.IsMissing()) {
        value = node.Text();
    }
}

template <class T, size_t SIZE>
void ReadMember(const JsonNode& node, std::array<T, SIZE>& values) {
    for (size_t i = 0; i < std::min(SIZE, node.Children().size()); ++i) {
        ReadMember(node.Children()[i], values[i]);
    }
}

std::optional<User::UserData> ReadStoredProfile() {
    const std::string text = FileSaveUtil::Load(FILENAME);
    if (text.empty()) {
        return std::nullopt;
    }
    const JsonNode node = JsonNode::Parse(text).value_or(JsonNode());
    if (!node.IsObject()) {
        Log::Error("[User] {} is not a JSON object. The profile starts anew.", FILENAME);
        FileSaveUtil::MoveAside(FILENAME);
        return std::nullopt;
    }

    User::UserData data;
    ForEachField(data, [&](std::string_view name, auto& field) { ReadMember(node[name], field); });
    if (node["banner_total_cnt"].Children().empty()) {
        data.InitCPBannerInfo();
    }
    return data;
}

BigInteger ReadStoredBigCoin() {
    const std::string text =
        FileSaveUtil::Load(User::FILENAME_BIGCOIN, User::USE_ENCODE_BIGCOIN, User::USE_ENCODE_BIGCOIN);
    const std::optional<BigInteger> amount = Util::BigIntegerUtil::TryParse(text);
    if (!amount && !text.empty()) {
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
    data.createTime = NowText();
    data.SaveToLocal();
    return data;
}

bool User::UserData::SaveToLocal() {
    updateTime = NowText();
    nlohmann::ordered_json json;
    ForEachField(*this, [&](std::string_view name, const auto& field) { json[std::string(name)] = field; });
    return FileSaveUtil::Save(FILENAME, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void User::UserData::InitCPBannerInfo() {
    banner_total_cnt.fill(0);
    banner_daily_cnt.fill(0);
    banner_daily_time.fill(0);
}

void User::Init() {
    if (!_data) {
        _data = UserData::LoadFromLocal();
        LastAdTime = WallClock::NowTicks();
    }
    _bigCoin = ReadStoredBigCoin();
}

void User::Save() {
    if (_dirty) {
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
    return IsBanner(bannerID) && Data().banner_daily_time[bannerID] == Today() ? Data().banner_daily_cnt[bannerID] : 0;
}

void User::IncreaseBannerCount(int bannerID) {
    if (!IsBanner(bannerID)) {
        return;
    }
    UserData& data = Change();
    data.banner_daily_cnt[bannerID] = GetDailyBannerCount(bannerID) + 1;
    data.banner_daily_time[bannerID] = Today();
    ++data.banner_total_cnt[bannerID];
}

} // namespace Halvora::Core
