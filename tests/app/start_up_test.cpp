#include "app/analytics/analytics.h"
#include "app/app.h"
#include "app/loader.h"
#include "app/user.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/journal.h"
#include "engine/platform/services/journal_services.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "statics/data_base.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <thread>

namespace Halvora::Core {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Answers the dependency check only when the test says so.
struct SlowAnalytics : JournalAnalytics {
    static inline std::function<void(DependencyStatus)> answer;
    void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) override { answer = std::move(onAnswer); }
};

// The real loading scene, leading to an empty game with no tables.
class StartUp : public Testing::TestEngine {
public:
    explicit StartUp(ApplicationInfo application = {}) : TestEngine({.application = std::move(application)}) {
        AddAsset(Scene::Paths().at(1) + ".scene.json", R"({"children": []})");
        AddAsset("text/statics/versions.json", "{}");
        Scene::Load(0);
    }

    int TimesJournaled(std::string_view text) const {
        const std::string journal = DataFolder().Read(Journal::File());
        int count = 0;
        for (std::size_t at = journal.find(text); at != std::string::npos; at = journal.find(text, at + 1))
            ++count;
        return count;
    }
};

float GaugeWidth() {
    return Scene::Find("Loader/Gauge")->GetComponent<RectTransform>()->Width();
}

TEST(StartUp, ShowsTheLogoThenTheBarThenLoadsTheGame) {
    const Testing::LogCapture log;
    StartUp engine;
    App::SetLanguage(SystemLanguage::Korean);
    engine.RunSeconds(1.5);
    EXPECT_TRUE(App::IsInitialized() && App::IsInitedMobileAnalytics() && Statics::DataBase::Initialized());
    EXPECT_FALSE(Scene::Find("Loader/Bar")->IsActiveSelf());

    ASSERT_TRUE(engine.RunUntil([] { return Scene::ActiveIndex() == 1; }));
    EXPECT_NEAR(Time::Now(), 2.05, 0.1);
    EXPECT_LT(GaugeWidth(), 30);
    std::vector<Asset<Sprite>> koreanTips;
    for (int tip = 1; tip <= 4; ++tip)
        koreanTips.push_back(Resources::Load<Sprite>(fmt::format("UI/Sprites/Loading_Tip{}_kr", tip)));
    EXPECT_THAT(koreanTips, testing::Contains(Scene::Find("Loader/Tip")->GetComponent<Image>()->GetSprite()));

    ASSERT_TRUE(engine.RunUntil(Loader::IsDone));
    EXPECT_NEAR(Time::Now(), 3.1, 0.1);
    EXPECT_EQ(Scene::Find("Loader"), nullptr);
    EXPECT_TRUE(App::singleton);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.infos, IsEmpty());
}

TEST(StartUp, APartnerLogoTakesTheOtherGroup) {
    StartUp engine;
    engine.AddAsset("Halvora/BuildSetting.settings.json", R"({"_partnerLogo": "UI/Sprites/Logo_Tavrel"})");
    engine.RunSeconds(0.9);
    EXPECT_FALSE(Scene::Find("Loader/MakerOnly")->IsActiveSelf());
    const GameObject& mark = *Scene::Find("Loader/Partner/Mark");
    EXPECT_TRUE(mark.IsActiveInHierarchy());
    EXPECT_EQ(mark.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(mark.GetComponent<RectTransform>()->Size(), Resources::Load<Sprite>("UI/Sprites/Logo_Tavrel")->Size());
}

TEST(StartUp, GivesUpOnTheDependencyCheckAndStillReportsALateAnswer) {
    const Testing::LogCapture log;
    StartUp engine;
    Services::Install(std::make_unique<SlowAnalytics>());
    engine.RunSeconds(14);
    EXPECT_EQ(Scene::ActiveIndex(), 0);
    EXPECT_EQ(GaugeWidth(), 394);
    ASSERT_TRUE(engine.RunUntil(Loader::IsDone, 1.5));

    std::thread(SlowAnalytics::answer, AnalyticsService::DependencyStatus::Missing).join();
    EXPECT_THAT(log.errors, IsEmpty());
    engine.RunFrames(1);
    EXPECT_THAT(log.errors, testing::ElementsAre("Could not resolve all MobileAnalytics dependencies Missing"));
    EXPECT_FALSE(App::IsInitedMobileAnalytics());
}

TEST(StartUp, GoesOnWithoutAParser) {
    const Testing::LogCapture log;
    StartUp engine;
    engine.AddAsset("Bare.scene.json",
                    R"({"children": [{"name": "App", "components": {"App": {"_parserName": "None"}}}]})");
    Scene::Load("Bare");
    ASSERT_TRUE(engine.RunUntil(App::IsInitialized));
    EXPECT_FALSE(Statics::DataBase::Initialized());
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("Proc Statics. Fail.")));
}

struct VersionCase {
    const char* version;
    bool development;
    bool quits;
    bool promoFails;
};

void PrintTo(const VersionCase& tried, std::ostream* out) {
    *out << tried.version << (tried.development ? "-dev" : "");
}

class VersionGuard : public testing::TestWithParam<VersionCase> {};
INSTANTIATE_TEST_SUITE_P(Versions, VersionGuard,
                         testing::Values(VersionCase{"2.3.0", false, false, false},
                                         VersionCase{"2.3.10", false, true, true},
                                         VersionCase{"2.0", false, true, false},
                                         VersionCase{"2.3.0.", false, true, true},
                                         VersionCase{"2.3.1", true, false, false}));

TEST_P(VersionGuard, LetsOnlyReleaseVersionsRun) {
    StartUp engine({.version = GetParam().version, .development = GetParam().development});
    ASSERT_TRUE(engine.RunUntil(Loader::IsDone));
    EXPECT_EQ(Application::IsQuitRequested(), GetParam().quits);
    EXPECT_EQ(engine.TimesJournaled("invalid_ver"), GetParam().quits);
    EXPECT_EQ(engine.TimesJournaled("last_promo_fail"), GetParam().promoFails);
}

TEST(App, ASecondOneGoesAndEachErrorIsOneBreadcrumb) {
    StartUp engine({.development = true});
    ASSERT_TRUE(engine.RunUntil(App::IsInitialized));
    const Ref<App> second = &GameObject::Create("Second").AddComponent<App>();
    Log::Error("an error");
    Log::Warning("a warning");
    Log::Write(LogType::Assert, "an assertion");
    engine.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_EQ(engine.TimesJournaled("breadcrumb"), 1);
}

TEST(App, ActivatesAgainOnlyAfterMoreThanFiveSecondsAway) {
    StartUp engine;
    ASSERT_TRUE(engine.RunUntil(App::IsInitialized));
    for (const auto& [away, activations] : {std::pair(5.0, 1), std::pair(5.1, 2)}) {
        engine.Runtime().SetPaused(true);
        engine.Runtime().SkipWallClock(away);
        engine.Runtime().SetPaused(false);
        EXPECT_EQ(engine.TimesJournaled("activate_app"), activations);
    }
}

TEST(App, LanguageAndResolution) {
    Preferences::SetInt("sa_l", 99);
    EXPECT_EQ(App::Language(), SystemLanguage::English);
    App::SetLanguage(SystemLanguage::English);
    EXPECT_FALSE(App::IsChangedLanguage());
    App::SetLanguage(SystemLanguage::Japanese);
    EXPECT_TRUE(App::IsChangedLanguage());
    EXPECT_EQ(Preferences::GetInt("sa_l"), 22);

    using Size = glm::ivec2;
    for (const auto& [native, expected] :
         {std::pair(Size(1080, 2400), Size(900, 2000)), std::pair(Size(720, 1600), Size(720, 1600)),
          std::pair(Size(2400, 1200), Size(1800, 900))}) {
        Screen::SetSize(native);
        App::SetResolution(App::ResolutionType::_900);
        EXPECT_EQ(Screen::Size(), expected);
    }
}

TEST(Analytics, FirstOpenIsSentOnceAndAnUpdateMakesThePlayerOld) {
    const StartUp engine;
    for (const char* version : {"1.3.0", "1.3.0", "1.4.0", "1.4.0"}) {
        Application::Configure({.version = version, .dataFolder = engine.DataFolder().Path()});
        Analytics::Init();
    }
    EXPECT_EQ(engine.TimesJournaled("Tutorial:Firstopen:Start"), 1);
    EXPECT_EQ(engine.TimesJournaled("NEW"), 2);
    EXPECT_EQ(engine.TimesJournaled("OLD"), 2);
}

TEST(Analytics, EventsCarryTheirParametersInOrderOnceTheSocialServiceIsReady) {
    StartUp engine;
    Analytics::SetUserProperty("tier", "gold");
    Analytics::RegistParamAction("zone", [] { return "meadow"; });
    Analytics::LogMobileAnalytics("dropped", MA_PARAM::count, 1);
    ASSERT_TRUE(engine.RunUntil(App::IsInitialized));

    Analytics::LogMobileAnalytics("sent", MA_PARAM::version, "t");
    Analytics::Event_Start("level", 1);
    engine.Runtime().SkipWallClock(42);
    Analytics::Event_Complete("level", 1, 1);
    User::SetAdImpressionCount(9);
    Analytics::EVENT_AdImpression();
    User::SetAdImpressionCount(109);
    Analytics::EVENT_AdImpression();

    EXPECT_EQ(engine.TimesJournaled("dropped"), 0);
    for (const char* once : {R"("sent","params":{"version":"t","zone":"meadow","tier":"gold"})",
                             R"("level_end","params":{"level_name":"001","success":1,"timespent":42,"tier":"gold"})",
                             "tutorial_complete", "Tutorial:Level01:End", "AdImpression_"})
        EXPECT_EQ(engine.TimesJournaled(once), 1) << once;
}

} // namespace
} // namespace Halvora::Core
