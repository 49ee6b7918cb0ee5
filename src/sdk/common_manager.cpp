/*
 * Settles the install time and country from the saved preferences, and turns answers of the
 * consent, device and referrer services into callbacks or bridge events. The install values are
 * written once and read back on later runs. The advertising permission runs as a loop over
 * ThirdEvent: a retry event schedules another request, and the internal completion event ends in
 * the public one.
 */
#include "sdk/common_manager.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/saved/prefs_def.h"
#include "foundation/time/time_manager.h"
#include "sdk/device_util.h"
#include "sdk/internal_time_util.h"
#include "sdk/parse_number.h"
#include "sdk/social_sdk.h"
#include "sdk/store_install_referrer.h"
#include "sdk/third_event.h"

namespace quindle {

using enum THIRD_EVENT_TYPE;

void CommonManager::InitInstallUtc() {
    const auto stored = ParseNumber<uint32_t>(Prefs::GetString(InternalPrefsDef::INSTALLATION_UTC));
    if (!stored && Prefs::HasKey(InternalPrefsDef::INSTALLATION_UTC)) {
        Log::Warning("The saved \"{}\" cannot be read and counts as absent", InternalPrefsDef::INSTALLATION_UTC);
    }
    // Unreadable text counts as a first install too and is overwritten below. Call this once per
    // run: a second call would find the time just written and turn _is1stInstall false.
    _is1stInstall = !stored;
    _utcInstall = stored ? *stored : InternalTimeUtil::UtcSecond();
    if (_is1stInstall) Prefs::SetString(InternalPrefsDef::INSTALLATION_UTC, std::to_string(_utcInstall));
}

void CommonManager::InitInstallCountry() {
    // Goes by the key, not the value, so the first result stays for good, even "" when neither
    // device nor language gives a country.
    if (!Prefs::HasKey(InternalPrefsDef::INSTALLATION_COUNTRY)) {
        Prefs::SetString(InternalPrefsDef::INSTALLATION_COUNTRY, LocalUtil::CurFixedCountryCode());
    }
    _installCountry = Prefs::GetString(InternalPrefsDef::INSTALLATION_COUNTRY);
}

void CommonManager::RequestConsent(std::function<void()> response) {
    // Stored before the request, because the answer may come at once and reads it.
    _consentResponse = std::move(response);
    Outside().consent->UpdateConsentInfo(false, [this](const ServiceError& error) { OnConsentInfoUpdated(error); });
}

void CommonManager::OnConsentInfoUpdated(const ServiceError& error) const {
    // Holds its own copy of the response, so a later RequestConsent cannot swap it while the form
    // is open. The form's own error is ignored.
    const auto settle = [response = _consentResponse](const ServiceError&) {
        if (response) response();
    };
    if (error) {
        settle(error);
    } else {
        Outside().consent->ShowFormIfRequired(settle);
    }
}

void CommonManager::SetIgnoreEvent(const std::string& commaSeparatedNames) {
    std::istringstream names(commaSeparatedNames);
    // Adds to the names already there and keeps them exactly as written: "a, b" gives "a" and "
    // b".
    for (std::string name; std::getline(names, name, ',');) _ignoreEventDict.insert(name);
}

void CommonManager::GetAppSetId() {
    LocalUtil::GetAppSetId([](std::string id) { ThirdEvent::inst()->SendEvent(TET_GET_APP_SET_ID, std::move(id)); });
}

void CommonManager::GetStoreInstallReferrerInfo() {
    StoreInstallReferrer::GetStoreInstallReferrerInfo(&CommonManager::OnInstallReferrerEventsFinishedEvent);
}

void CommonManager::OnInstallReferrerEventsFinishedEvent(StringMap referrer) {
    ThirdEvent::inst()->SendEvent(TET_STORE_INSTALL_REFERRER, std::move(referrer));
}

void CommonManager::RequestIDFAPermission() {
    // The listeners go in before the request, or an immediate answer would be missed.
    ThirdEvent::inst()->AddListener(TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE,
                                    {this, &CommonManager::OnIDFAPermissionAnswer});
    ThirdEvent::inst()->AddListener(TET_IDFA_PERMISSION_RETRY, {this, &CommonManager::OnIDFAPermissionRetry});
    LocalUtil::RequestIDFAPermission();
}

void CommonManager::OnIDFAPermissionAnswer(const std::any& payload) {
    // The pointer form gives null instead of throwing when the payload is no bool, and that counts
    // as refused.
    const bool* granted = std::any_cast<bool>(&payload);
    SocialSDK::inst()->SetIDFAPermission(granted && *granted);
    ThirdEvent::inst()->SendEvent(TET_IDFA_PERMISSION_REQ_COMPLETE, granted && *granted);
}

void CommonManager::OnIDFAPermissionRetry(const std::any&) {
    TimeManager::Add(LocalUtil::IDFARetryDelay(), {this, [] { LocalUtil::RequestIDFAPermission(); }}, 1, this);
}

}  // namespace quindle
