// The adapter of the analytics, remote-config and crash-report service. It starts the service, stamps every event
// with the level, and keeps the events that come before the service is up.
#pragma once

#include <functional>
#include <memory>

#include "foundation/base/singleton.h"
#include "sdk/cloud_services.h"
#include "sdk/event_cache.h"

namespace quindle {
// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

class AnalyticsSDK : public SingletonBase<AnalyticsSDK> {
public:
    static inline std::function<int()> fetchGameLv;

    void Init();
    bool analyticsInitComplete() const { return _analyticsInitComplete; }

    void SendAnalyticsEvent(const std::string& name, const OptionalParams& params);
    void SetUserProperty(const std::string& name, const std::string& value) const;
    // Answers with TET_ANALYTICS_GET_INSTANCE_ID.
    void GetAnalyticsInstanceId() const;

    // Empty until the service has started.
    const std::shared_ptr<IZenkAuth>& auth() const { return _auth; }
    const std::shared_ptr<IZenkCloudDatabase>& database() const { return _iDatabase; }
    const std::shared_ptr<IZenkDocumentStore>& documentStore() const { return _iDocumentStore; }

private:
    void InitializeService();
    void InitAuth() { _auth = std::make_shared<AuthNoImp>(); }
    void InitDatabase() { _iDatabase = std::make_shared<CloudDatabaseNoImp>(); }
    void InitDocumentStore() { _iDocumentStore = std::make_shared<DocumentStoreNoImp>(); }
    void InitAnalytics();
    void CheckSendCacheEvent();
    static void InitRemoteConfig();
    static void InitCrashReport();
    void SendOrCache(const std::string& name, const OptionalParams& params);
    static void SendAnalyticsEventDirect(const std::string& name, const OptionalParams& params);

    bool _analyticsInitComplete = false;
    InternalAnalysticsCacher _eventCache;
    EventParamsPool _paramsPool;
    std::shared_ptr<IZenkAuth> _auth;
    std::shared_ptr<IZenkCloudDatabase> _iDatabase;
    std::shared_ptr<IZenkDocumentStore> _iDocumentStore;
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
