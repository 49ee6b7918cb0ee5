// The adapter of the social service. It fetches the install's deferred deep link once, and sends app events only for
// players whose install the social network claims.
#pragma once

#include <any>

#include "foundation/base/singleton.h"
#include "sdk/event_cache.h"
#include "sdk/outside_services.h"

namespace quindle {
// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

class SocialSDK : public SingletonBase<SocialSDK> {
public:
    void Init();
    void OnActive();
    void SendAnalyticsEventDirect(const std::string& name, const OptionalParams& params, float value);

    static void Share(const ISocialService::Link& link);
    static void Invite(const std::string& message);
    static void Login();
    void SetIDFAPermission(bool granted) { _isIDFAPermision = granted; }

private:
    void ActivateAppHandle(bool isInit);
    void CheckFetchDeferredAppLinkData();
    void DeepLinkCallback(const std::string& link);
    void OnMarkSocialAdUserEvent(const std::any&) { _isSocialAdUser = true; }
    void OnLogoutEvent(const std::any&);

    bool _isIDFAPermision = false;
    bool _isSocialAdUser = false;
    InternalAnalysticsCacher _eventCache;
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
