// The bridge's event bus and its hop to the main thread. Outside services answer on threads of their own; everything
// they say reaches the game through these two.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/delegate.h"
#include "foundation/base/singleton.h"

namespace quindle {

enum class THIRD_EVENT_TYPE {
    TET_ANALYTICS_CHECK_DEPENDENCIES,
    TET_ANALYTICS_INIT_COMPLETE,
    TET_ANALYTICS_INIT_FAILURE,
    TET_ANALYTICS_LOGIN_UPDATE,
    TET_ANALYTICS_LOGIN_SUCCESS,
    TET_ANALYTICS_LOGOUT,
    TET_ANALYTICS_DEEP_LINK_URL,
    TET_ANALYTICS_GET_USER_DATA_FROM_DTTABASE,
    TET_ANALYTICS_GET_USER_DATA_FROM_DOCSTORE,
    TET_ANALYTICS_GET_INSTANCE_ID,  // std::string
    TET_SOCIAL_INIT_COMPLETE = 10,
    TET_SOCIAL_LOGIN_SUCCESS,
    TET_SOCIAL_SHARE,
    TET_SOCIAL_INVITE,
    TET_SOCIAL_DEEP_LINK_URL,            // std::string, "" without a link
    TET_SOCIAL_DEEP_LINK_URL_FIRST_GET,  // the same, once per install
    TET_IAP_PURCHASE = 16,
    TET_IAP_PURCHASE_OK,      // PurchaseData
    TET_IAP_PURCHASE_FAILED,  // int, the store's code
    TET_IAP_PURCHASE_FAILED_DETAIL,
    TET_IAP_PURCHASE_CANCEL,
    TET_IAP_INIT_COMPLETE = 22,
    TET_IAP_DUPLICATE_BUY,
    TET_PUSH_MESSAGE = 25,
    TET_NOTIFICATIONS_CLICK,
    TET_NOTIFICATIONS_MESSAGE,
    TET_REMOTE_CONFIG_SUCCESS,
    TET_ACCOUNT_LOGIN_FAILURE,
    TET_LEVELSTATS_INIT_COMPLETE,
    TET_CONVERSION_DEEP_LINK_URL = 31,
    TET_PORTALAD_NOTIFY,
    TET_CREATIVETRACK_ATTR,
    TET_CREATIVETRACK_CREATIVE,
    TET_GRELBIN_ADS_NOTIFY,
    TET_HANDSETSTATS_INIT_COMPLETE,
    TET_IDFA_PERMISSION_REQ_COMPLETE = 37,      // bool
    TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE,  // bool
    TET_IDFA_PERMISSION_RETRY,
    TET_DEEPLINKTRACK_DEEP_LINK_URL,
    TET_STORE_INSTALL_REFERRER,  // StringMap
    TET_VELMORA_INIT_COMPLETE,
    TET_VELMORA_USER_REJECT_PRIVACY,
    TET_GAMEPLAYSTATS_INIT_COMPLETE,
    TET_TOKENTRACK_INIT_COMPLETE,
    TET_TOKENTRACK_ATTRIBUTE_CHANGE,
    TET_ADNET_INIT_COMPLETE = 49,
    TET_CLOUDLOG_INIT_COMPLETE,
    TET_ADNET_AD_SHOW,            // int, the ad type
    TET_THIRD_SDK_INIT_COMPLETE,  // bool
    TET_AD_INIT_COMPLETE,
    TET_BRIGHTMOORS_INIT_COMPLETE,
    TET_GET_APP_SET_ID,             // std::string
    TET_THIRD_MARK_SOCIAL_AD_USER,  // std::string, the referrer's content
    TET_CONSENT_INIT_COMPLETE,
    TET_OSTREL_GAME_STATE,
    TET_ZENK_CROSS_URL = 59,  // std::string, the referrer's campaign
    TET_MINIGAME_CHECK_SIDEBAR,
    TET_MINIGAME_REWARD_CHANGE,
    TET_MINIGAME_SHORTCUT_EXIST,
    TET_MINIGAME_RECORD_SHARE,
    TET_MINIGAME_AD_SHOW,
    TET_ZIMBEL_AD_CLOSE,
};

// Runs the action later on the main thread. May be called from any thread.
using ThirdEventMainThread = std::function<void(std::function<void()>)>;

// The level getter that the game hands to the bridge.
using calleeVoid2Int = std::function<int()>;
// Answers the present UTC second.
using UtcSecondDelegate = std::function<uint32_t()>;
// Takes an event name; true lets the event be sent.
using CheckSendAnalyticsEventCallback = std::function<bool(const std::string& name)>;

// The hop that the game uses: its main-thread queue.
void PostToMainThread(std::function<void()> action);

class ThirdThread : public SingletonBase<ThirdThread> {
public:
    // Dropped while there is no hop.
    void MainThreadRun(std::function<void()> action) const;

    template <class T>
    void MainThreadRun(std::function<void(T)> callback, T cbParam) const {
        if (callback)
            MainThreadRun([callback = std::move(callback), cbParam = std::move(cbParam)] { callback(cbParam); });
    }

    // Set once, before any service starts.
    ThirdEventMainThread mainThread;
};

class ThirdEvent : public SingletonBase<ThirdEvent> {
public:
    using Listener = Callback<void(const std::any&)>;

    // From any thread. The listeners are looked up at delivery, not now.
    void SendEvent(THIRD_EVENT_TYPE eventType, std::any param = {});
    // A listener is held once; adding it again moves it to the end.
    void AddListener(THIRD_EVENT_TYPE eventType, const Listener& listener);
    void RemoveListener(THIRD_EVENT_TYPE eventType, const Listener& listener);

private:
    std::map<THIRD_EVENT_TYPE, Delegate<void(const std::any&)>> _list;
};

// The payload when it is a string, else "".
std::string PayloadText(const std::any& payload);

}  // namespace quindle
