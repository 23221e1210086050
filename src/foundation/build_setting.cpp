/*
 * Loads the build's settings once, completes them with secrets from the environment and picks
 * values by platform. The getters read through Values, which calls singleton and falls back to an
 * empty object, so they need no null check of their own.
 */
#include "foundation/build_setting.h"

#include <cstdlib>

#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/render/sprite.h"

namespace Halvora::BuildTools {

namespace {

constexpr const char* DEFAULT_CHAT_CHANNEL = "C00TAVREL00";

// An unset variable keeps the value the asset was loaded with; one that is set but empty replaces
// it with an empty text.
void TakeFromEnvironment(const char* variable, std::string& secret) {
    if (const char* value = std::getenv(variable)) {
        secret = value;
    }
}

// Every platform other than Android gets the second value, not just iOS.
const std::string& ForPlatform(const std::string& android, const std::string& other) {
    return Application::Platform() == RuntimePlatform::Android ? android : other;
}

} // namespace

const BuildSetting* BuildSetting::singleton() {
    if (_instance) {
        return _instance.get();
    }
    // A failed load leaves the instance null, so the next call tries again. The secrets are filled
    // in only here, not by Load.
    _instance = Load(Application::IsDevelopment());
    if (_instance) {
        TakeFromEnvironment(CHAT_TOKEN_VARIABLE, _instance->_slackToken);
        TakeFromEnvironment(ATTRIBUTION_SECRET_VARIABLE, _instance->_adjust_secret);
    }
    return _instance.get();
}

Asset<BuildSetting> BuildSetting::Load(bool development) {
    return Resources::Load<BuildSetting>(development ? "Halvora/BuildSetting_Dev" : "Halvora/BuildSetting");
}

const BuildSetting& BuildSetting::Values() {
    // Static because getters hand out references to its members, which must stay valid after the
    // call.
    static const BuildSetting EMPTY;
    const BuildSetting* loaded = singleton();
    return loaded ? *loaded : EMPTY;
}

std::string BuildSetting::REMOTE_STATICS_URL() {
    const std::string& database = Values()._remoteDatabase;
    // An empty base stays empty, so callers can still tell that there is no address.
    return database.empty() ? database : database + "/statics";
}

// Returns by value, since the default has to be made into a new string.
std::string BuildSetting::SLACK() {
    return Values()._slack.empty() ? DEFAULT_CHAT_CHANNEL : Values()._slack;
}

const std::string& BuildSetting::REWARDED_AD_ID() {
    return ForPlatform(Values()._rewardedVideo_aos, Values()._rewardedVideo_ios);
}

const std::string& BuildSetting::INTERSTITIAL_AD_ID() {
    return ForPlatform(Values()._interstitial_aos, Values()._interstitial_ios);
}

const std::string& BuildSetting::BANNER_AD_ID() {
    return ForPlatform(Values()._banner_aos, Values()._banner_ios);
}

const std::string& BuildSetting::MREC_AD_ID() {
    return ForPlatform(Values()._mrec_aos, Values()._mrec_ios);
}

const std::string& BuildSetting::APPOPEN_AD_ID() {
    return ForPlatform(Values()._appopen_ads_aos, Values()._appopen_ads_ios);
}

} // namespace Halvora::BuildTools
