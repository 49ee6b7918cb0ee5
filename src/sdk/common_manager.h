// What the bridge keeps that belongs to no single service: the install record, the consent request, the events that
// are not to be reported, and the questions whose answers come back as bridge events.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "foundation/base/singleton.h"
#include "sdk/outside_services.h"

namespace quindle {
// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

inline constexpr std::array kReferrerKeys = {"utm_source", "utm_campaign", "utm_content"};

class CommonManager : public SingletonBase<CommonManager> {
public:
    void InitInstallUtc();
    void InitInstallCountry();
    uint32_t utcInstall() const { return _utcInstall; }
    bool is1stInstall() const { return _is1stInstall; }
    const std::string& installCountry() const { return _installCountry; }

    // Runs `response`, on any thread, once consent is settled. A failure counts as settled.
    void RequestConsent(std::function<void()> response);

    void SetIgnoreEvent(const std::string& commaSeparatedNames);
    bool IsIgnoreEvent(const std::string& name) const { return _ignoreEventDict.contains(name); }

    // Answers with TET_GET_APP_SET_ID, or never.
    static void GetAppSetId();
    // Answers with TET_STORE_INSTALL_REFERRER, or never.
    static void GetStoreInstallReferrerInfo();
    // For a platform that must ask before it hands out the advertising id. Ends in TET_IDFA_PERMISSION_REQ_COMPLETE.
    void RequestIDFAPermission();

private:
    void OnConsentInfoUpdated(const ServiceError& error) const;
    static void OnInstallReferrerEventsFinishedEvent(StringMap answer);
    void OnIDFAPermissionAnswer(const std::any& payload);
    void OnIDFAPermissionRetry(const std::any&);

    uint32_t _utcInstall = 0;
    bool _is1stInstall = false;
    std::string _installCountry;
    std::function<void()> _consentResponse;
    std::set<std::string> _ignoreEventDict;
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
