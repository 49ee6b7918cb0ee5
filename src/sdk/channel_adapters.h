// The adapters of services that only other distribution channels have. None is started in the builds that we ship:
// each keeps what the facade's setter gives it and answers neutral values, so that every facade entry can be called in
// every build. The little logic that they hold is what a channel that starts them relies on.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/base/singleton.h"
#include "foundation/time/time_utils.h"
#include "sdk/event_cache.h"
#include "sdk/outside_services.h"
#include "sdk/third_event.h"

namespace quindle {
// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

// What all of them offer; none of it does anything until a channel overrides it.
class ChannelAdapter {
public:
    virtual ~ChannelAdapter() = default;
    virtual void Init() {}
    virtual void OnActive() {}
    virtual void SendAnalyticsEvent(const std::string&, const OptionalParams&) {}
};

// The publisher's own SDK.
class BrightmoorsManager : public ChannelAdapter, public SingletonBase<BrightmoorsManager> {
public:
    void InitRemoteAsset() {}
    void FlushCache() {}
    void RegisterAsset(const std::string&) {}
    bool HasAgreedPrivacy() const { return false; }
    void ShowPrivacy() {}
    void ShowRateUs() {}

private:
    InternalAnalysticsCacher _eventCache;
    std::vector<std::string> _lstAsset;
};

class ZimbelSDKManager : public ChannelAdapter, public SingletonBase<ZimbelSDKManager> {};

// A phone maker's channel SDK: it is only started.
class FendraSDKManager : public ChannelAdapter, public SingletonBase<FendraSDKManager> {};

// An attribution SDK that names its events by token.
class TokenTrackManager : public ChannelAdapter, public SingletonBase<TokenTrackManager> {
public:
    void SetConfig(std::string appToken) { _appToken = std::move(appToken); }
    const std::string& appToken() const { return _appToken; }
    void SendTokenEvent(const std::string&) {}
    void SendTokenRevenueEvent(const std::string&, double) {}

private:
    std::string _appToken;
};

struct TokenTrackAttr {
    std::string network;
    std::string campaignName;
};

class ConversionTrackManager : public ChannelAdapter, public SingletonBase<ConversionTrackManager> {
public:
    void SetConfig(std::string key, std::string appId, CheckSendAnalyticsEventCallback filter) {
        _key = std::move(key);
        _appId = std::move(appId);
        _filter = std::move(filter);
    }
    void StopTracking() {}

private:
    std::string _key, _appId;
    CheckSendAnalyticsEventCallback _filter;
};

struct AttributionConversionData {
    std::string af_adset_id;
    std::string af_channel;
    bool is_first_launch = false;
};

// An attribution SDK that names the creative of each campaign.
class CreativeTrackManager : public ChannelAdapter, public SingletonBase<CreativeTrackManager> {
public:
    void SetConfig(std::string appGuid, bool askAttribution, bool trackingPermission) {
        _appGuid = std::move(appGuid);
        _askAttribution = askAttribution;
        _trackingPermission = trackingPermission;
    }
    std::optional<TokenTrackAttr> ParseAttribution(const std::string&) const { return std::nullopt; }
    // The network writes the creative as "name (id)"; the id is what the text in the last parentheses says.
    static std::string ExtractCreativeId(const std::string& creative);

private:
    std::string _appGuid;
    bool _askAttribution = false;
    bool _trackingPermission = false;
};

// An attribution SDK with deferred deep links.
class DeeplinkTrackManager : public ChannelAdapter, public SingletonBase<DeeplinkTrackManager> {
public:
    void SetConfig(std::string apiKey) { _apiKey = std::move(apiKey); }
    // Counts as started once a key is set.
    void Init() override { _hasInit = !_apiKey.empty(); }
    bool hasInit() const { return _hasInit; }
    void Connect() {}
    void FetchDelayedDeepLink() {}
    // Only the first session's answer is a deferred deep link; it goes out as TET_DEEPLINKTRACK_DEEP_LINK_URL.
    static void OnDeepLinkAnswer(const StringMap& answer);

private:
    std::string _apiKey;
    bool _hasInit = false;
};

class LevelStatsManager : public ChannelAdapter, public SingletonBase<LevelStatsManager> {
public:
    void SetConfig(const std::string&) {}
    void StartLevel(const std::string&) {}
    void FinishLevel(const std::string&) {}
};

class GameplayStatsManager : public ChannelAdapter, public SingletonBase<GameplayStatsManager> {
public:
    void FlushCache() {}

private:
    InternalAnalysticsCacher _eventCache;
};

// A phone maker's analytics SDK.
class HandsetStatsManager : public ChannelAdapter, public SingletonBase<HandsetStatsManager> {};

class CrashReportManager : public ChannelAdapter, public SingletonBase<CrashReportManager> {
public:
    void SetConfig(std::string appId) { _appId = std::move(appId); }
    void RecordException(const std::string&, const std::string&, const std::string&) {}

private:
    std::string _appId;
};

struct CloudLogCacheData {
    uint32_t timestamp = 0;
    std::string zone;
    StringMap dictLogParam;
};

// Uploads the game's own log lines. The upload itself is empty; what it would tag them with is kept.
class CloudLogManager : public ChannelAdapter, public SingletonBase<CloudLogManager> {
public:
    static constexpr const char* FIRST_VERSION_KEY = "log_cloud_first_version";

    // Also settles the first version that this install ran: stored once, read ever after.
    void SetConfig(std::string userId, std::string version, int sendIntervalSec);
    void SetLevelGetter(std::function<int()> fetchGameLv) { _fetchGameLv = std::move(fetchGameLv); }
    void UpdateGameTotalTime(int seconds) { _totalGameTime = seconds; }
    const std::string& firstVersion() const { return _firstVersion; }
    // "" without a level getter.
    std::string CurLevelText() const;
    static bool IsNetworkUsable();
    void LoadCache() {}
    void SaveCache() {}
    void Upload() {}
    void OnMinuteUpdate() {}

private:
    std::string _userId, _version, _firstVersion;
    int _sendIntervalSec = 0;
    int _totalGameTime = 0;
    std::function<int()> _fetchGameLv;
    int _logId = 1;
    std::vector<CloudLogCacheData> _lstCache;
    std::vector<std::string> _allowedEvents;
};

// A mini-game platform: sidebar, desktop shortcut, screen recording and sharing. Its calls are empty; its answers
// become bridge events.
class MiniGameSDKManager : public ChannelAdapter, public SingletonBase<MiniGameSDKManager> {
public:
    static constexpr float MIN_RECORD_SECONDS = 3;

    void SetConfig(std::string appId, std::string appSecret, std::string version) {
        _appId = std::move(appId);
        _appSecret = std::move(appSecret);
        _version = std::move(version);
    }
    void NavigateToSidebar() {}
    void CheckSidebar() {}
    void CheckShortcut() {}
    void AddShortcut() {}
    void StartRecord() {}
    void StopRecord() {}
    void ShareRecord() {}

    // A launch from the sidebar card earns the sidebar reward.
    static void OnShow(const StringMap& query);
    static void OnCheckSidebar(bool exists);
    static void OnCheckShortcut(bool exists);
    void OnRecordStopped(float seconds);
    void OnRecordTimeout(double now);
    void OnShareSucceeded();
    void OnShareCancelled();
    bool isRecording() const { return _isRecording; }
    bool isSharing() const { return _isSharing; }

private:
    std::string _appId, _appSecret, _version;
    bool _isRecording = false;
    bool _isSharing = false;
    double _recordEndTime = 0;
};

// The platform's answers, which nothing fills.
struct MiniGameOpenId {
    std::string openid, anonymous_openid;
};
struct MiniGameAccessTokenData {
    std::string access_token;
    int expires_in = 0;
};
struct MiniGameAccessToken {
    int err_no = 0;
    std::string err_tips;
    MiniGameAccessTokenData data;
};
struct MiniGameEcpmRecord {
    std::string aid, cost, event_time;
};
struct MiniGameEcpmData {
    std::vector<MiniGameEcpmRecord> records;
    int total = 0;
};
struct MiniGameEcpmResponse {
    int err_no = 0;
    std::string err_msg;
    MiniGameEcpmData data;
};
struct MiniGameTotalEcpm {
    double totalCost = 0;
    int cnt = 0;
};

class PushTopicManager : public ChannelAdapter, public SingletonBase<PushTopicManager> {
public:
    void SubscribePushTopic(const std::string&) {}
    void UnsubscribePushTopic(const std::string&) {}
};

// The maker's own upload of install information, sent once in the first hour after install and never after a week.
class CollectInfomationManager : public ChannelAdapter, public SingletonBase<CollectInfomationManager> {
public:
    static constexpr const char* INIT_TIME_KEY = "zenkora_collect_init_time";
    static constexpr const char* SEND_FLAG_KEY = "zenkora_collect_send_flag";
    static constexpr uint32_t LONGEST_AFTER_INSTALL = 604800;
    static constexpr uint32_t LATEST_START_AFTER_INSTALL = 3600;

    // When collection began: stored at the first call; a stored text that does not parse counts as absent.
    uint32_t InitCollectTime(uint32_t now);
    bool IsCanSend(uint32_t utcInstall, uint32_t now) const;
    void Upload() {}
    void LoadProjectName() {}

private:
    uint32_t _collectInitTime = 0;
};

// A host for timed work of the adapters above, on the root object.
class CollectPostMono : public Component {};

// Records of the social network's encrypted referrer content, which nothing reads.
struct SocialReferrerContent {
    std::string data, nonce;
};
struct SocialInstallReferrer {
    std::string install_referrer;
};
struct SocialReferrerSource {
    SocialReferrerContent source;
};
struct SocialReferrerDecrypted {
    std::string campaign_group_id, campaign_group_name;
};
struct SocialReferrerCampaign {
    std::string campaign_id, campaign_name;
};

// Cloud data markers and notification payloads, which nothing fills.
struct DocStoreData {
    int type = 0;  // 0 is the server's time
    int64_t value = 0;
};
struct LocalNotifyData {
    int Id = 0;
    StringMap Data;
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
