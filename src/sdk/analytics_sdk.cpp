/*
 * Starts the analytics service and passes events to it in the types it takes. Init checks the
 * dependencies and goes on to the main thread, where the parts are started and the outcome is
 * announced. An event gets its level stamp first, then is sent directly or waits in the cache
 * until the service is up.
 */
#include "sdk/analytics_sdk.h"

#include "engine/core/log.h"
#include "sdk/outside_services.h"
#include "sdk/remote_config_wrapper.h"
#include "sdk/third_event.h"

namespace quindle {
namespace {

using enum THIRD_EVENT_TYPE;

// The service takes 64-bit integers, doubles and strings. Anything else is replaced by a marker that names the key.
EventParams ToServiceTypes(const std::string& name, const EventParams& params) {
    // Example: a null under "a" becomes the text "is null value", and "is_error_type" is set to
    // "a". A bool leaves only the "is_error_type" entry.
    EventParams typed;
    for (const auto& [key, value] : params) {
        const auto convert = [&]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::string>) {
                typed.Set(key, held);
            } else if constexpr (std::is_floating_point_v<T>) {
                // Floats are widened to double, and below this the smaller integers to 64 bits.
                // Bool is shut out by name, because C++ counts it as an integral type.
                typed.Set(key, static_cast<double>(held));
            } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                typed.Set(key, static_cast<int64_t>(held));
            } else {
                if (std::is_same_v<T, std::monostate>) typed.Set(key, "is null value");
                typed.Set("is_error_type", key);
                Log::Warning("error analytics type:{}:{}", name, key);
            }
        };
        std::visit(convert, value);
    }
    return typed;
}

}  // namespace

void AnalyticsSDK::Init() {
    Outside().analytics->CheckDependencies([this](bool available) {
        ThirdThread::inst()->MainThreadRun([this, available] {
            if (available) {
                InitializeService();
            } else {
                ThirdEvent::inst()->SendEvent(TET_ANALYTICS_INIT_FAILURE);
            }
            // Sent whether or not the service is available, so a listener must not take it as a
            // sign of success.
            ThirdEvent::inst()->SendEvent(TET_ANALYTICS_LOGIN_UPDATE);
        });
    });
}

void AnalyticsSDK::InitializeService() {
    InitAuth();
    InitDatabase();
    InitAnalytics();
    InitRemoteConfig();
    InitDocumentStore();
    InitCrashReport();
    // Comes last, so that listeners already find the auth, database and document store objects
    // made above.
    ThirdEvent::inst()->SendEvent(TET_ANALYTICS_INIT_COMPLETE);
}

void AnalyticsSDK::InitAnalytics() {
    ThirdThread::inst()->MainThreadRun([this] {
        Outside().analytics->EnableCollection();
        // Set only after collection is enabled, because from here on SendOrCache bypasses the
        // cache.
        _analyticsInitComplete = true;
    });
    CheckSendCacheEvent();
}

void AnalyticsSDK::CheckSendCacheEvent() {
    // Goes straight to the direct send. The cached events already carry the level of the moment
    // they were raised, and SendAnalyticsEvent would stamp them with the present one.
    _eventCache.PostFlush(
        [](const InternalAnalysticsEvtPair& event) { SendAnalyticsEventDirect(event.nameEvt, event.dictParams); });
}

void AnalyticsSDK::InitRemoteConfig() {
    ThirdThread::inst()->MainThreadRun([] { RemoteConfigWrapper::inst()->Init(); });
}

void AnalyticsSDK::InitCrashReport() {
    ThirdThread::inst()->MainThreadRun([] { Outside().analytics->EnableCrashReports(true); });
}

void AnalyticsSDK::SendAnalyticsEvent(const std::string& name, const OptionalParams& params) {
    if (!fetchGameLv) return SendOrCache(name, params);
    // The level is added to a pooled copy, so the caller's parameters stay as they were. An event
    // without parameters goes out with the level alone.
    OptionalParams stamped = _paramsPool.GetEventDicFromCache();
    if (params) *stamped = *params;
    stamped->Set("zenk_lv", fetchGameLv());
    SendOrCache(name, stamped);
    _paramsPool.PushEventDicToCache(std::move(stamped));
}

void AnalyticsSDK::SendOrCache(const std::string& name, const OptionalParams& params) {
    if (_analyticsInitComplete) {
        SendAnalyticsEventDirect(name, params);
    } else {
        _eventCache.AppendCache(name, params);
    }
}

void AnalyticsSDK::SendAnalyticsEventDirect(const std::string& name, const OptionalParams& params) {
    // A standard exception from the service costs one event and does not reach the game code that
    // raised it.
    try {
        Outside().analytics->LogEvent(name, params ? OptionalParams(ToServiceTypes(name, *params)) : std::nullopt);
    } catch (const IAnalyticsService::NotInitialised&) {
        // The service is going down; the event is not worth a message.
    } catch (const std::exception& error) {
        Log::Warning("Analytics event {} was lost: {}", name, error.what());
    }
}

void AnalyticsSDK::SetUserProperty(const std::string& name, const std::string& value) const {
    // A property set before the service is up is dropped, since only events have a cache.
    if (_analyticsInitComplete) Outside().analytics->SetUserProperty(name, value);
}

void AnalyticsSDK::GetAnalyticsInstanceId() const {
    if (!_analyticsInitComplete) return;
    Outside().analytics->GetInstanceId([](std::optional<std::string> id) {
        // No event follows when there is no id, so a caller must not wait for the answer without
        // end.
        if (id) ThirdEvent::inst()->SendEvent(TET_ANALYTICS_GET_INSTANCE_ID, *id);
    });
}

}  // namespace quindle
