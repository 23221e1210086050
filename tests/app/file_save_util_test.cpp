#include "app/file_save_util.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/user.h"
#include "engine/core/codec.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/files.h"
#include "support/log_capture.h"
#include "support/test_engine.h"
#include "support/unheld_values.h"

namespace Halvora::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class FileStore : public testing::Test {
protected:
    static constexpr const char* STORED_ABC = "YQBiAGMA";
    static constexpr const char* STORED_USER_DATA = "VQBzAGUAcgBEAGEAdABhAA==";

    static nlohmann::ordered_json AsJson(const User::UserData& data) {
        nlohmann::ordered_json json;
        ForEachField(data, [&](std::string_view name, const auto& field) { json[std::string(name)] = field; });
        return json;
    }

    // The profile as a new game writes it.
    static nlohmann::ordered_json WrittenProfile() {
        User::UserData data;
        data.SaveToLocal();
        return nlohmann::ordered_json::parse(FileSaveUtil::Load("UserData"));
    }

    static void SetDay(int day) {
        WallClock::SetSource([day] { return WallClock::ToTicks({2024, 3, day, 16, 5, 9}); });
    }

    Testing::TestEngine engine;
    const Testing::TemporaryFolder& folder = engine.DataFolder();
    Testing::LogCapture log;
};

TEST_F(FileStore, EncodesNamesAndContentsOnRequest) {
    EXPECT_TRUE(FileSaveUtil::Save("abc", "UserData"));
    EXPECT_EQ(folder.Read(STORED_ABC), "VQBzAGUAcgBEAGEAdABhAA==");
    EXPECT_TRUE(FileSaveUtil::Save("plain", "한글", false, false));
    EXPECT_EQ(folder.Read("plain"), "한글");
    EXPECT_EQ(FileSaveUtil::Load("abc"), "UserData");
    EXPECT_EQ(FileSaveUtil::Load("never saved"), "");

    const std::vector<uint8_t> bytes{0, 255, 10};
    EXPECT_TRUE(FileSaveUtil::SaveBytes("raw", bytes));
    EXPECT_EQ(FileSaveUtil::LoadBytes("raw"), bytes);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FileStore, RefusesAnEmptyNameButWritesEmptyData) {
    EXPECT_FALSE(FileSaveUtil::Save("", "x"));
    EXPECT_TRUE(FileSaveUtil::Save("abc", ""));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / STORED_ABC));
    EXPECT_THAT(log.errors, ElementsAre("[Halvora.Core.FileSaveUtil.Save] 파일명이 비어있습니다."));
    EXPECT_THAT(log.warnings, ElementsAre("[Halvora.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다."));
}

TEST_F(FileStore, AFailureAtAnyStepOfAWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(FileSaveUtil::Save("abc", "old"));
    using enum Files::WriteStep;
    for (const Files::WriteStep failing : {Create, Write, Flush, Rename}) {
        Files::InjectWriteFailures([failing](Files::WriteStep step) { return step == failing; });
        log.errors.clear();
        EXPECT_FALSE(FileSaveUtil::Save("abc", "new"));
        EXPECT_EQ(FileSaveUtil::Load("abc"), "old");
        EXPECT_THAT(log.errors, ElementsAre(StartsWith("[FileSaveUtil - Save] ")));
    }
}

TEST_F(FileStore, DamagedFilesAreMovedAsideWithoutOverwritingOneAnother) {
    for (const char* damaged : {"first!", "second!"}) {
        folder.Write(STORED_ABC, damaged);
        EXPECT_EQ(FileSaveUtil::Load("abc"), "");
        FileSaveUtil::Save("abc", "fresh");
    }
    EXPECT_EQ(folder.Read("YQBiAGMA.damaged"), "first!");
    EXPECT_EQ(folder.Read("YQBiAGMA.damaged2"), "second!");
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("[FileSaveUtil - Load] "), StartsWith("[FileSaveUtil - Load] ")));
}

TEST_F(FileStore, ANewProfileIsWrittenAtOnceAndThenOnlyWhenChanged) {
    SetDay(7);
    User::Init();
    const std::string text = FileSaveUtil::Load("UserData");
    EXPECT_THAT(
        text,
        StartsWith(
            R"({"score":0,"last_ranking":0,"sdk_uid":"","color":-1,"skin":-1,"item":-1,"coin":0,"key":0,"stage":1,)"
            R"("adimpressionCount":0,"rvimpressionCount":0,"isimpressionCount":0,"nick_name":"","country":"US",)"
            R"("createTime":"3/7/2024 4:05:09 PM","updateTime":"3/7/2024 4:05:09 PM","banner_total_cnt":[0,0,0,0,0,0,0,0,0,0,0],)"));
    EXPECT_THAT(
        text,
        testing::EndsWith(
            R"(false],"is_country_unlocked":false,"is_reward_shown":false,"roundCoin":0,"isOnOpenAppAds":false})"));
    User::Save();
    EXPECT_EQ(FileSaveUtil::Load("UserData_BigCoin"), "");

    User::SetCoin(-5);
    User::SetBigCoin(BigInteger("123456789012345678901234567890"));
    Files::InjectWriteFailures([](Files::WriteStep) { return true; });
    User::Save();
    Files::InjectWriteFailures(nullptr);
    User::Save();
    EXPECT_EQ(User::Coin(), 0);
    EXPECT_EQ(FileSaveUtil::Load("UserData_BigCoin"), "123456789012345678901234567890");
}

TEST_F(FileStore, AStoredProfileIsPaddedAndItsIdsAreChecked) {
    nlohmann::ordered_json stored = WrittenProfile();
    stored["coin"] = 8;
    stored["skin_piece_cnt"] = {0, 4};
    stored["banner_total_cnt"] = {9};
    stored["banner_daily_cnt"] = {2};
    stored["banner_daily_time"] = {7};
    FileSaveUtil::Save("UserData", stored.dump());
    FileSaveUtil::Save("UserData_BigCoin", "-010");
    SetDay(7);
    User::Init();
    EXPECT_EQ(User::Coin(), 8);
    EXPECT_EQ(User::BigCoin(), -10);
    EXPECT_EQ(User::GetSkinCnt(1), 4);
    User::SetSkinFound(User::SKIN_ID_MAX);
    EXPECT_TRUE(User::IsSkinFound(User::SKIN_ID_MAX));

    User::IncreaseBannerCount(0);
    EXPECT_EQ(User::GetDailyBannerCount(0), 3);
    SetDay(8);
    User::IncreaseBannerCount(0);
    EXPECT_EQ(User::GetDailyBannerCount(0), 1);
    EXPECT_EQ(User::GetBannerCount(0), 11);

    EXPECT_THAT(log.errors, IsEmpty());
    User::IncreaseSkinCnt(101, 1);
    EXPECT_EQ(User::GetBannerCount(-1), 0);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("skin"), HasSubstr("banner")));
}

TEST_F(FileStore, AnUnreadableOrEmptyProfileIsKeptAndReplaced) {
    for (const char* damaged : {R"({"coin":8)", ""}) {
        SCOPED_TRACE(damaged);
        FileSaveUtil::Save("UserData", damaged);
        const std::string bytes = folder.Read(STORED_USER_DATA);
        log.errors.clear();
        EXPECT_EQ(User::UserData::LoadFromLocal().coin, 0);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("UserData")));
        EXPECT_EQ(folder.Read(std::string(STORED_USER_DATA) + ".damaged"), bytes);
        std::filesystem::remove(folder.Path() / (std::string(STORED_USER_DATA) + ".damaged"));
    }
}

// What cannot be set aside as it is read, in a read-only folder or on a full disk, is kept before the file is written.
TEST_F(FileStore, ADamagedProfileThatCannotBeKeptAsItIsReadIsKeptBeforeItIsWritten) {
    nlohmann::ordered_json withADamagedMember = WrittenProfile();
    withADamagedMember["coin"] = "x";
    const std::pair<const char*, std::string> DAMAGED[] = {
        {"UserData", withADamagedMember.dump()},
        {"UserData", R"({"coin":8)"},
        {"UserData", ""},
        {"UserData_BigCoin", "12x"},
    };
    for (const auto& [name, text] : DAMAGED) {
        SCOPED_TRACE(fmt::format("{} {}", name, text));
        FileSaveUtil::Save(name, text);
        const std::string stored = FileSaveUtil::PathOf(name).filename();
        const std::string bytes = folder.Read(stored);
        Files::InjectWriteFailures([](Files::WriteStep) { return true; });
        User::UserData profile = User::UserData::LoadFromLocal();
        User::Init();
        Files::InjectWriteFailures(nullptr);
        EXPECT_EQ(folder.Read(stored), bytes);

        profile.coin = 3;
        EXPECT_TRUE(profile.SaveToLocal());
        EXPECT_EQ(User::UserData::LoadFromLocal().coin, 3);
        User::SetBigCoin(4);
        User::Save();
        EXPECT_EQ(FileSaveUtil::Load("UserData_BigCoin"), "4");
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / (stored + ".damaged")));
        EXPECT_EQ(folder.Read(stored + ".damaged"), bytes);
        std::filesystem::remove(folder.Path() / (stored + ".damaged"));
    }
}

// Each member null, absent, of another kind or holding a value that the reader cannot hold: one line names it, the file
// is kept, and the other members read. The profile is written again with what did read, so the next launch is silent.
TEST_F(FileStore, EachDamagedMemberOfTheProfileIsReportedOnceAndCostsOnlyItself) {
    using Json = nlohmann::ordered_json;
    Json played = WrittenProfile();
    played["coin"] = 8;
    played["nick_name"] = "Tav";
    played["skin_unlock"][3] = true;
    played["banner_total_cnt"][2] = 5;
    const auto expectDamage = [&](const std::string& member, const std::string& stored) {
        FileSaveUtil::Save("UserData", stored);
        const std::string bytes = folder.Read(STORED_USER_DATA);
        log.errors.clear();
        const Json read = AsJson(User::UserData::LoadFromLocal());

        EXPECT_THAT(log.errors, ElementsAre("[User] UserData has members that cannot be read: " + member));
        EXPECT_EQ(folder.Read(std::string(STORED_USER_DATA) + ".damaged"), bytes);
        std::filesystem::remove(folder.Path() / (std::string(STORED_USER_DATA) + ".damaged"));
        // Without a readable banner_total_cnt, all three banner counts start anew.
        for (const auto& [other, otherValue] : played.items())
            if (other != member && !(member == "banner_total_cnt" && other.starts_with("banner_")))
                EXPECT_EQ(read[other], otherValue) << other;

        log.errors.clear();
        EXPECT_EQ(AsJson(User::UserData::LoadFromLocal()), read);
        EXPECT_THAT(log.errors, IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / (std::string(STORED_USER_DATA) + ".damaged")));
    };

    for (const auto& [member, value] : played.items()) {
        std::vector<std::optional<Json>> damages{std::nullopt, nullptr, Json::object()};
        if (!value.is_string())
            damages.emplace_back("x");
        if (value.is_array())
            damages.emplace_back(Json{value[0], "x"});
        for (const auto& damaged : damages) {
            SCOPED_TRACE(member + " " + (damaged ? damaged->dump() : "absent"));
            Json stored = played;
            damaged ? void(stored[member] = *damaged) : void(stored.erase(member));
            expectDamage(member, stored.dump());
        }
        // A number in a text member reads as its digits.
        for (const Testing::UnheldValue& unheld : Testing::UNHELD_VALUES) {
            if (value.is_string() && unheld.isNumber)
                continue;
            SCOPED_TRACE(member + " " + unheld.kind);
            Json stored = played;
            stored[member] = value.is_array() ? Json{value[0], Testing::UNHELD_MARK} : Testing::UNHELD_MARK;
            expectDamage(member, Testing::WithUnheld(stored, unheld.text));
        }
    }
}

TEST_F(FileStore, AnEmptyOrUnreadableCoinFileIsKeptAndCountsNoCoins) {
    for (const char* damaged : {"", "12x"}) {
        SCOPED_TRACE(damaged);
        FileSaveUtil::Save("UserData_BigCoin", damaged);
        const std::string stored = FileSaveUtil::PathOf("UserData_BigCoin").filename();
        const std::string bytes = folder.Read(stored);
        log.errors.clear();
        User::Init();
        EXPECT_EQ(User::BigCoin(), 0);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("UserData_BigCoin")));
        EXPECT_EQ(folder.Read(stored + ".damaged"), bytes);
        std::filesystem::remove(folder.Path() / (stored + ".damaged"));
    }
}

} // namespace
} // namespace Halvora::Core
