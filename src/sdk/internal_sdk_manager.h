// Runs the bridge's start-up: consent, then the adapters in a fixed order, then the word that all is ready. It also
// decides from the install referrer and the deep link whether the attribution service is to start.
#pragma once

#include <any>
#include <string>

#include "engine/core/log.h"
#include "foundation/base/singleton.h"
#include "sdk/outside_services.h"

namespace quindle {
// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

class InternalSdkManager : public SingletonBase<InternalSdkManager> {
public:
    // With `banConsent` the form is never asked for, and consent counts as settled at once. `root` hosts what the
    // services add to the scene.
    void Init(SceneObject* root, bool banConsent);
    static void OnActive();
    // Hands errors of the log to the crash report.
    static void OnLogCallback(std::string_view message, std::string_view stackTrace, Log::Level level);

private:
    // An organic install gives two signals: no deep link, and a referrer that nobody claims.
    static constexpr int NEED_INIT_OTHER_CNT = 2;

    void OnConsentInitCompleteEvent();
    void ProcessImitateConsent();
    void CheckThirdInitComplete() const;

    void InitThirdSdk();
    static void InitCommonSdk();
    static void InitInternalEventSdk();
    void InitAnalyticsSdk();
    void InitSocialSdk();
    static void InitAttributionSdk();

    void OnAnalyticsInitComplete(const std::any&);
    void OnAnalyticsInitFail(const std::any&);
    static void CheckGetAppSetId();
    void OnSocialDeepLinkEvent(const std::any& payload);
    void CountOrganicSignal();

    void GetStoreInstallInfo();
    void OnDelayStoreInstall();
    void OnStoreInstallReferrerEvent(const std::any& payload);
    static void SaveStoreInstallData(const StringMap& referrer);
    bool CheckIsSocialAdUser() const;

    Ref<SceneObject> _rootObj;
    bool _isConsentInit = false;
    bool _isAnalyticsInit = false;
    int _initOtherCnt = 0;
    std::string _utmCampaign, _utmSource, _utmContent;
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
