/*
 * Starts the third-party bridge once and passes its two start-up events on to the game. Init
 * prepares the configuration defaults and the no-ads flag, adds listeners and then starts the
 * bridge; the consent event sets a flag, and the completion event starts ads. Both events are
 * timed from the same starting moment.
 */
#include "game/services/third_init.h"

#include <algorithm>

#include "foundation/base/msg_type.h"
#include "game/services/ads/ad_agent.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/config/rmt_cfg.h"
#include "game/services/shop/iap_center.h"
#include "game/state/bus_park_global.h"
#include "sdk/third_sdk.h"

namespace quindle {
namespace {

constexpr std::string_view kConsentCountries[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                                  "FR", "GR", "GB", "HR", "HU", "IE", "IT", "LT", "LU", "LV",
                                                  "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};

}  // namespace

REGISTER_COMPONENT(ThirdInit);

// "US" gives true, while "GB" and an empty code give false. The comparison is exact, so codes are
// expected in capitals.
bool ThirdInit::CheckIsNotEUCountry() {
    const std::string country = ThirdSDK::inst()->GetCurCountryCode();
    return !country.empty() && std::ranges::find(kConsentCountries, country) == std::end(kConsentCountries);
}

void ThirdInit::Init() {
    if (_hasInit) return;
    _hasInit = true;
    _thirdInitStartTime = Time::Real();
    RmtCfgDef::InitDefault();
    IAPCenter::inst()->LoadNoAd();

    // Listen first: the bridge may speak during its own start-up.
    ThirdSDK* sdk = ThirdSDK::inst();
    sdk->AddListener(THIRD_EVENT_TYPE::TET_CONSENT_INIT_COMPLETE, {this, &ThirdInit::OnConsentInitCompleteEvent});
    sdk->AddListener(THIRD_EVENT_TYPE::TET_THIRD_SDK_INIT_COMPLETE, {this, &ThirdInit::OnThirdInitCompleteEvent});
    sdk->Init(&PostToMainThread, object(), &VazUrorOvu::GameLv, CheckIsNotEUCountry());
    AnalysticsUtil::Init();
}

void ThirdInit::OnPause(bool paused) {
    // The app may be resumed before Init has run, and the bridge is left alone until then.
    if (!paused && _hasInit) ThirdSDK::inst()->OnActive();
}

void ThirdInit::OnConsentInitCompleteEvent(const std::any&) {
    _consentInitTime = SecondsSinceInit();
    AnalysticsUtil::CollectConsentInit(_consentInitTime);
    // Set before the message goes out, so that a listener asking isConsentInit() gets true.
    _isConsentInit = true;
    MsgType::CONSENT_INIT();
}

void ThirdInit::OnThirdInitCompleteEvent(const std::any&) {
    _thirdInitTime = SecondsSinceInit();
    // The consent time is still 0 here if no consent event came first.
    AnalysticsUtil::CollectThirdInit(_thirdInitTime, _consentInitTime);
    MsgType::LOBBY_THIRD_INIT_COMPLETE();
    // Without an agent no ads start, but the completion message has already been sent.
    if (AdAgent* agent = AdAgent::inst()) {
        agent->InitAd();
        agent->AppStart();
    }
}

float ThirdInit::SecondsSinceInit() const {
    return static_cast<float>(Time::Real() - _thirdInitStartTime);
}

}  // namespace quindle
