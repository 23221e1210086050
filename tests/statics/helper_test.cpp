/*
 * Checks how the static tables are chosen, fetched and handed to the parser, from the shipped
 * assets or from a local HTTP server. The fixture installs a parser that records what it is given,
 * so the tests can compare both the source and the order of the tables. The last two tests go
 * without the fixture: one checks the shipped files against the row types, the other the lookup of
 * localised texts.
 */
#include "statics/helper.h"

#include <mutex>

#include <gmock/gmock.h>

#include "app/app.h"
#include "engine/core/resources.h"
#include "statics/data_base.h"
#include "statics/extension_method.h"
#include "statics/records/locale.h"
#include "statics/tables.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace Halvora::Statics {
namespace {

using testing::ElementsAre;
using Util::JsonNode;

struct RecordingParser : IParser {
    // A reference to the fixture's vector, which must outlive the calls to ParseStatic, since Init
    // takes ownership of the parser.
    std::vector<std::string>& tables;

    explicit RecordingParser(std::vector<std::string>& parsed) : tables(parsed) {}
    void ParseStatic(std::string_view key, std::string_view jsonString) override {
        tables.push_back(fmt::format("{} {}", key, jsonString));
    }
};

class TableLoader : public testing::Test {
protected:
    TableLoader() {
        Helper::Init(std::make_unique<RecordingParser>(tables));
        // NpcData 9 is listed without an asset of that version, and the assets are added in
        // another order than the versions list, so the results show which order counts.
        engine.AddAsset("text/statics/versions.json", R"({"StageData":7, "NpcData":9, "SoundData":7})");
        engine.AddAsset("text/statics/SoundData_7.json", "[1]");
        engine.AddAsset("text/statics/StageData_7.json", "[2]");
    }

    // Answers every other path with 404.
    void Serve(const std::map<std::string, std::string>& files) {
        // The handler runs on the server's thread, hence the lock. It copies files because it
        // outlives this call.
        server.Get("/statics/game/(.*)", [this, files](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(requestsMutex);
            const auto file = files.find(requests.emplace_back(request.matches[1]));
            response.status = file != files.end() ? 200 : 404;
            // The 404 body is itself valid JSON, so a loader that ignored the status would hand
            // "[404]" to the parser and show up in tables.
            response.set_content(file != files.end() ? file->second : "[404]", "application/json");
        });
        engine.AddAsset("Halvora/BuildSetting.settings.json",
                        fmt::format(R"({{"_code":"game", "_remoteDatabase":"{}"}})", server.Start()));
    }

    bool LoadFromServer() {
        std::optional<bool> result;
        const RoutineHandle loading = GameObject::Create("Host").AddComponent<Component>().StartRoutine(
            Helper::Co_LoadFromServer([&](bool isSuccess) { result = isSuccess; }));
        // The routine advances only with the engine's frames, while the yield lets the server
        // thread answer. The loop also keeps result alive for as long as the routine may write to
        // it.
        while (loading.IsRunning()) {
            engine.RunFrames(1);
            std::this_thread::yield();
        }
        return result.value();
    }

    Testing::TestEngine engine;
    std::vector<std::string> tables;
    std::mutex requestsMutex;
    std::vector<std::string> requests;
    // Declared last and so destroyed first, while the mutex and the list its handler uses still
    // exist.
    Testing::LoopbackServer server;
};

TEST_F(TableLoader, LoadsTheShippedTablesInOrderAndSkipsMissingOnes) {
    EXPECT_TRUE(Helper::LoadFromResources());
    EXPECT_THAT(tables, ElementsAre("StageData [2]", "SoundData [1]"));
}

TEST_F(TableLoader, FailsWithoutAVersionsObject) {
    // Valid JSON, but an array instead of an object. Load reports the failure before it returns,
    // as no frame is run here.
    engine.AddAsset("text/statics/versions.json", "[]");
    std::optional<bool> result;
    Helper::Load([&](bool isSuccess) { result = isSuccess; });
    EXPECT_EQ(result, false);
    EXPECT_EQ(Helper::staticVersions(), "");
}

TEST_F(TableLoader, DownloadsOnlyKnownTablesThatDoNotShip) {
    // SoundData 7 ships as an asset and is read from there; StageData 8 does not and is
    // downloaded. The name that is no known table causes neither a request nor a failure.
    const std::string versions = R"({"SoundData":7, "../game/Secret":1, "StageData":8})";
    Serve({{"versions.json", versions}, {"StageData/data.json", "[3]"}});
    EXPECT_TRUE(LoadFromServer());
    EXPECT_THAT(tables, ElementsAre("SoundData [1]", "StageData [3]"));
    EXPECT_EQ(engine.DataFolder().Read("versions.txt"), versions);
    const std::lock_guard lock(requestsMutex);
    EXPECT_THAT(requests, ElementsAre("versions.json", "StageData/data.json"));
}

TEST_F(TableLoader, AFailedDownloadFailsTheLoadButNotTheOtherTables) {
    // NpcData gets a 404 and QuestData the text null; neither reaches the parser, yet SoundData,
    // listed after them, is still loaded.
    Serve({{"versions.json", R"({"NpcData":8, "QuestData":8, "SoundData":7})"}, {"QuestData/data.json", "null"}});
    EXPECT_FALSE(LoadFromServer());
    EXPECT_THAT(tables, ElementsAre("SoundData [1]"));
}

TEST_F(TableLoader, FallsBackToTheResourcesWhenTheServerHasNoVersions) {
    Serve({});
    EXPECT_TRUE(LoadFromServer());
    EXPECT_THAT(tables, ElementsAre("StageData [2]", "SoundData [1]"));
}

TEST(ShippedTables, EachHasAFileWhoseHeaderNamesItsColumns) {
    const Testing::TestEngine engine;
    const JsonNode versions = JsonNode::Parse(Resources::Load<TextAsset>("text/statics/versions")->text).value();
    // Calls the lambda with a value-initialised row of each table type. A failed ASSERT leaves
    // only the lambda, so the remaining tables are still checked.
    boost::mp11::mp_for_each<Tables>([&]<class Row>(const Row& row) {
        std::string text;
        ASSERT_TRUE(Helper::LoadData(Row::TABLE_NAME, versions[Row::TABLE_NAME].AsInt(), text)) << Row::TABLE_NAME;
        const JsonNode header = JsonNode::Parse(text).value().Children().at(0);
        std::vector<std::string> fields;
        ForEachField(row, [&](std::string_view name, const auto&) { fields.emplace_back(name); });
        // A field may lack a column in the header, but a column without a field fails.
        EXPECT_THAT(header.Keys(), testing::IsSubsetOf(fields)) << Row::TABLE_NAME;
        EXPECT_TRUE(header.HasKey("id") || header.HasKey("key")) << Row::TABLE_NAME;
    });
}

TEST(LocalisedTexts, FollowTheApplicationsLanguage) {
    const Testing::TestEngine engine;
    // In the raw literal the JSON holds an escaped backslash, so the stored text has a backslash
    // and an n, which the lookup turns into a line break.
    const char* table = R"([{"key":""}, {"key":"Hello", "en":"Hi\\n{0}", "ko":"안녕"}])";
    Parser().ParseStatic("Locale", table);
    // Passing the table through ParseStatic leaves the lookup without a text, so it returns the
    // key; the direct Parse below fills it.
    EXPECT_EQ(ExtensionMethod::Locale("Hello"), "Hello");

    DataBase::Parse<Locale>(table);
    EXPECT_EQ(ExtensionMethod::Locale("Hello", 3), "Hi\n3");
    // The new language applies to the next lookup without parsing the table again.
    Core::App::SetLanguage(SystemLanguage::Korean);
    EXPECT_EQ(ExtensionMethod::Locale("Hello"), "안녕");
}

} // namespace
} // namespace Halvora::Statics
