// The bridge's own books of ads: what they paid, how many were shown, and where the install came from.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "foundation/base/singleton.h"
#include "sdk/event_params.h"

namespace quindle {

// One step in the life of an ad unit. Members left at their defaults are not reported.
struct AdReport {
    std::string strEvent;
    std::string source;
    std::string unit;
    std::string reason;
    double loadSec = -1;
    int64_t game = -1;
    int64_t fcnt = 0;
    int64_t ftotal = 0;
    std::string scene;
    std::string group;
    int adType = -1;
    int paidType = 0;      // the network's precision code; 0 is unknown and counts for nothing
    double paidValue = 0;  // dollars
};

// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

struct AdPaidSendEventParam {
    float checkPaid = 0;
    uint32_t limitSec = 0;  // only this long after the install; 0 is always
    std::string eventName;
};

class InternalEventManager : public SingletonBase<InternalEventManager> {
public:
    void Init();
    void CollectAdData(const AdReport& report);
    double totalAccumulatePaid() const { return _totalAccumulatePaid; }

    void AddAdPaidSentEventParam(AdPaidSendEventParam milestone) { _lstSendEventParam.push_back(std::move(milestone)); }
    void SetAdsLTVThresholdVal(const std::string& value) { _adsLTVThreshold = value; }
    static std::string GetLTVThresholdEventName(int index);

private:
    void CheckSendAdAccumulatePaid(double paid);
    void SaveTotalAccumulatePaid(double paid);
    void CheckSendAdPaidEvent(double previous, double current) const;
    void OnSocialDeepLinkFirstGetEvent(const std::any& payload);
    void OnGetAppSetIdEvent(const std::any& payload);
    void OnZenkCrossUrlEvent(const std::any& payload);

    bool _isInitComplete = false;
    double _prevAccumulatePaid = 0;  // since the last reported step
    double _totalAccumulatePaid = 0;
    std::set<std::string> _ignoreEvents;
    EventParamsPool _paramsPool;
    std::vector<AdPaidSendEventParam> _lstSendEventParam;
    std::string _adsLTVThreshold;
};

struct AdProfileInfo {
    int adShowCnt = 0;

    void Describe(Fields& fields) { FIELDS(adShowCnt); }
};

struct AdShowSendEventParam {
    int adType = 0;
    int checkAdCnt = 0;
    std::string eventName;
};

class AdProfileManager : public SingletonBase<AdProfileManager> {
public:
    void Init();
    int GetAdShowCnt(int adType) const;
    void AddAdShowSentEventParam(AdShowSendEventParam milestone) { _lstSendEventParam.push_back(std::move(milestone)); }

private:
    void Load();
    void Save() const;
    void OnAdNetworkAdShowEvent(const std::any& payload);
    void CheckSendAdShowEvent() const;
    static void SendAdShowEvent(const std::string& name);

    bool _isInitComplete = false;
    std::map<std::string, AdProfileInfo> _dicAdProfileInfo;  // by the ad type as decimal text
    std::vector<AdShowSendEventParam> _lstSendEventParam;
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
