/*
 * Starts the social service, passes activations on to it and sends it app events, shares, invites
 * and log-ins. Events that come before the service is up wait in a cache, which each activation
 * flushes back through SendAnalyticsEventDirect. A non-empty deep link or the mark event sets
 * `_isSocialAdUser`, and without that flag an event is dropped.
 */
#include "sdk/social_sdk.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/saved/prefs_def.h"
#include "sdk/third_event.h"

namespace quindle {
namespace {

using enum THIRD_EVENT_TYPE;

// A cancelled request may carry no error, so it is tested separately; an empty raw answer does not
// count as success either.
ISocialService::Answer SendOnSuccess(THIRD_EVENT_TYPE eventType) {
    return [eventType](const ISocialService::Result& result) {
        if (result.error.empty() && !result.cancelled && !result.raw.empty()) ThirdEvent::inst()->SendEvent(eventType);
    };
}

}  // namespace

void SocialSDK::Init() {
    // The listeners are added before the service starts, so that a mark sent during the start is
    // not missed.
    ThirdEvent::inst()->AddListener(TET_ANALYTICS_LOGOUT, {this, &SocialSDK::OnLogoutEvent});
    ThirdEvent::inst()->AddListener(TET_THIRD_MARK_SOCIAL_AD_USER, {this, &SocialSDK::OnMarkSocialAdUserEvent});

    if (Outside().social->IsInitialised()) return ActivateAppHandle(true);
    Outside().social->Initialise([this] {
        ThirdThread::inst()->MainThreadRun([this] {
            // The callback carries no result, so the service itself is asked whether the start
            // worked.
            if (Outside().social->IsInitialised()) {
                ActivateAppHandle(true);
            } else {
                Log::Warning("The social service failed to initialise");
            }
        });
    });
}

void SocialSDK::OnActive() {
    // An activation before the service is up can be skipped, because Init activates the app once
    // the start succeeds.
    if (Outside().social->IsInitialised()) ActivateAppHandle(false);
}

// `isInit` limits the deep-link lookup to the call from Init; the flush and the event belong to
// every activation.
void SocialSDK::ActivateAppHandle(bool isInit) {
    Outside().social->ActivateApp();
    _eventCache.PostFlush([this](const InternalAnalysticsEvtPair& event) {
        SendAnalyticsEventDirect(event.nameEvt, event.dictParams, event.evtValue);
    });
    ThirdEvent::inst()->SendEvent(TET_SOCIAL_INIT_COMPLETE);
    if (isInit) CheckFetchDeferredAppLinkData();
}

void SocialSDK::CheckFetchDeferredAppLinkData() {
    // The key's presence counts, not its text: a stored empty link means that the service has
    // answered and had none, so it is not asked again.
    if (Prefs::HasKey(InternalPrefsDef::DEEP_LINK_CACHE)) {
        const std::string link = Prefs::GetString(InternalPrefsDef::DEEP_LINK_CACHE);
        ThirdEvent::inst()->SendEvent(TET_SOCIAL_DEEP_LINK_URL, link);
        if (!link.empty()) _isSocialAdUser = true;
        return;
    }
    Outside().social->FetchDeferredLink([this](const std::string& link) {
        ThirdThread::inst()->MainThreadRun([this, link] { DeepLinkCallback(link); });
    });
}

// Reached only when no link was stored, so the FIRST_GET event is sent here alone, while the other
// one also goes out for a stored link.
void SocialSDK::DeepLinkCallback(const std::string& link) {
    Prefs::SetString(InternalPrefsDef::DEEP_LINK_CACHE, link);
    ThirdEvent::inst()->SendEvent(TET_SOCIAL_DEEP_LINK_URL, link);
    ThirdEvent::inst()->SendEvent(TET_SOCIAL_DEEP_LINK_URL_FIRST_GET, link);
    if (!link.empty()) _isSocialAdUser = true;
}

void SocialSDK::SendAnalyticsEventDirect(const std::string& name, const OptionalParams& params, float value) {
    // Tested before the flag, since the deep link that may set the flag is looked up only after
    // the start.
    if (!Outside().social->IsInitialised()) return _eventCache.AppendCache(name, params, value);
    if (!_isSocialAdUser) return;

    OptionalParams texts;
    // The service takes only strings, so each value is converted. Absent parameters stay absent
    // and do not become an empty set.
    if (params) {
        texts.emplace();
        for (const auto& [key, held] : *params) texts->Set(key, ToText(held));
    }
    Outside().social->LogAppEvent(name, value, texts);
}

void SocialSDK::Share(const ISocialService::Link& link) {
    if (Outside().social->IsInitialised()) Outside().social->ShareLink(link, SendOnSuccess(TET_SOCIAL_SHARE));
}

void SocialSDK::Invite(const std::string& message) {
    if (Outside().social->IsInitialised()) Outside().social->SendAppRequest(message, SendOnSuccess(TET_SOCIAL_INVITE));
}

void SocialSDK::Login() {
    Outside().social->LogIn({"public_profile", "email"}, [] {
        if (Outside().social->IsLoggedIn()) {
            ThirdEvent::inst()->SendEvent(TET_SOCIAL_LOGIN_SUCCESS);
        } else {
            Log::Info("User cancelled login");
        }
    });
}

void SocialSDK::OnLogoutEvent(const std::any&) {
    if (Outside().social->IsInitialised() && Outside().social->IsLoggedIn()) Outside().social->LogOut();
}

}  // namespace quindle
