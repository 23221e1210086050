/*
 * Checks how BuildSetting combines its JSON asset, the application configuration and environment
 * variables. Most tests create a TestEngine first to supply assets; the last goes without one to
 * see what a missing asset yields.
 */
#include "foundation/build_setting.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/platform/application.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace Halvora::BuildTools {
namespace {

TEST(BuildSetting, TheShippedReleaseSettingsHoldNoSecretAndNoServer) {
    // The environment belongs to the whole process and the next test leaves a token in it, so it
    // is cleared before anything is read.
    unsetenv(BuildSetting::CHAT_TOKEN_VARIABLE);
    unsetenv(BuildSetting::ATTRIBUTION_SECRET_VARIABLE);
    const Testing::TestEngine engine;
    ASSERT_NE(BuildSetting::singleton(), nullptr);
    EXPECT_FALSE(BuildSetting::IS_DEV());
    EXPECT_EQ(BuildSetting::SLACK_TOKEN() + BuildSetting::ADJUST_SECRET() + BuildSetting::REMOTE_STATICS_URL(), "");
    EXPECT_EQ(BuildSetting::SLACK().size(), 11U);
}

TEST(BuildSetting, ADevelopmentRunTakesItsOwnAssetAndSecretsFromTheEnvironment) {
    setenv(BuildSetting::CHAT_TOKEN_VARIABLE, "token", 1);
    const Testing::TestEngine engine;
    Application::Configure(
        {.productName = "Test", .version = "1.0.0", .development = true, .dataFolder = engine.DataFolder().Path()});
    EXPECT_TRUE(BuildSetting::IS_DEV());
    EXPECT_EQ(BuildSetting::SLACK_TOKEN(), "token");
}

TEST(BuildSetting, TheReleaseLogFlagDoesNotLoadTheAsset) {
    const Testing::TestEngine engine;
    engine.AddAsset("Halvora/BuildSetting.settings.json",
                    R"({"_isOnDebugLogAtReleaseMode": true, "_banner_aos": "a", "_banner_ios": "i"})");
    // The order matters: the flag reads false until another getter loads the asset, then takes the
    // value stored there.
    EXPECT_FALSE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
    EXPECT_EQ(BuildSetting::BANNER_AD_ID(), "i");
    EXPECT_TRUE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
}

TEST(BuildSetting, AMissingAssetIsReportedAndReadsAsEmpty) {
    const Testing::LogCapture log;
    EXPECT_FALSE(BuildSetting::IS_DEV());
    EXPECT_EQ(BuildSetting::CODE(), "");
    // Exactly one error for two reads, so the failure is not reported again on each access.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Halvora/BuildSetting")));
}

} // namespace
} // namespace Halvora::BuildTools
