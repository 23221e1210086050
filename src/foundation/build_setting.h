#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "engine/core/asset.h"
#include "foundation/namespaces.h"

namespace Engine {
struct Sprite;
}

namespace Halvora::BuildTools {

// The settings of this build, loaded on first use from "Halvora/BuildSetting", or from "Halvora/BuildSetting_Dev" when
// the program runs as a development build. Without the asset everything reads as an empty release build's. The two
// secrets are never stored in it: they come from the environment variables named below.
class BuildSetting {
public:
    static constexpr const char* CHAT_TOKEN_VARIABLE = "TAVREL_CHAT_TOKEN";
    static constexpr const char* ATTRIBUTION_SECRET_VARIABLE = "TAVREL_ATTRIBUTION_SECRET";

    // Null while the asset is missing.
    static const BuildSetting* singleton();
    // Either asset, whichever build this is; null, with an error line, when it is missing.
    static Asset<BuildSetting> Load(bool development);

    static bool IS_DEV() { return Values()._dev; }
    // Never loads the asset: false until something else has.
    static bool IS_ON_DEBUGLOG_AT_RELEASEMODE() { return _instance && _instance->_isOnDebugLogAtReleaseMode; }
    static const std::string& CODE() { return Values()._code; }
    // The address under which the remote tables lie; empty when the build has none.
    static std::string REMOTE_STATICS_URL();
    static Asset<Sprite> PartnerLogo() { return Values()._partnerLogo; }

    static std::string SLACK();
    static const std::string& DEVELOPER_ID() { return Values()._developerId; }
    static const std::string& SLACK_TOKEN() { return Values()._slackToken; }

    static const std::string& ADJUST_KEY() { return Values()._adjust; }
    static const std::string& ADJUST_SECRET() { return Values()._adjust_secret; }
    static const std::string& APPLE_STORE_ID() { return Values()._apple_store_id; }

    static const std::string& REWARDED_AD_ID();
    static const std::string& INTERSTITIAL_AD_ID();
    static const std::string& BANNER_AD_ID();
    static const std::string& MREC_AD_ID();
    static const std::string& APPOPEN_AD_ID();

private:
    static const BuildSetting& Values();

    static inline Asset<BuildSetting> _instance;

    bool _dev = false;
    std::string _code;
    std::string _adjust;
    std::string _adjust_secret;
    std::string _apple_store_id;
    std::string _slack;
    std::string _developerId;
    std::string _slackToken;
    std::string _rewardedVideo_aos;
    std::string _interstitial_aos;
    std::string _banner_aos;
    std::string _rewardedVideo_ios;
    std::string _interstitial_ios;
    std::string _banner_ios;
    std::string _mrec_aos;
    std::string _mrec_ios;
    std::string _appopen_ads_aos;
    std::string _appopen_ads_ios;
    Asset<Sprite> _partnerLogo;
    bool _isOnDebugLogAtReleaseMode = false;
    std::string _remoteDatabase; // scheme and host, without a final slash

    BOOST_DESCRIBE_CLASS(BuildSetting, (), (), (),
                         (_dev, _code, _adjust, _adjust_secret, _apple_store_id, _slack, _developerId, _slackToken,
                          _rewardedVideo_aos, _interstitial_aos, _banner_aos, _rewardedVideo_ios, _interstitial_ios,
                          _banner_ios, _mrec_aos, _mrec_ios, _appopen_ads_aos, _appopen_ads_ios, _partnerLogo,
                          _isOnDebugLogAtReleaseMode, _remoteDatabase))
};

} // namespace Halvora::BuildTools
