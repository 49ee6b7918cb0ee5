/*
 * Hands the defaults to the remote-config service, starts a fetch and activates its result on the
 * main thread, and turns the service's texts into typed values. A typed lookup runs from
 * TryGetValue through GetText, which asks Contains first, to the Read overload for the type. A
 * text that Read refuses is reported and gives no value.
 */
#include "sdk/remote_config_wrapper.h"

#include "engine/core/log.h"
#include "sdk/analytics_sdk.h"
#include "sdk/outside_services.h"
#include "sdk/parse_number.h"
#include "sdk/third_event.h"

namespace quindle {
namespace {

constexpr std::chrono::minutes kCacheExpiry{15};

// Leaves `value` alone on failure. The whole text has to fit the type: "1.5" reads as a double,
// but as an integer it stops at the point and is refused.
template <class T>
bool ReadNumber(const std::string& text, T& value) {
    const std::optional<T> number = ParseNumber<T>(text);
    if (number) value = *number;
    return number.has_value();
}

}  // namespace

bool IZenkRemoteConfig::Read(const std::string& text, std::string& value) {
    value = text;
    return true;
}

bool IZenkRemoteConfig::Read(const std::string& text, int64_t& value) {
    return ReadNumber(text, value);
}

bool IZenkRemoteConfig::Read(const std::string& text, double& value) {
    return ReadNumber(text, value);
}

// The result tells whether the text was understood, not what it says: "0" returns true with
// `value` false, and "yes" returns false. Case and blanks count, so "True" is refused.
bool IZenkRemoteConfig::Read(const std::string& text, bool& value) {
    value = text == "true" || text == "1";
    return value || text == "false" || text == "0";
}

bool IZenkRemoteConfig::Read(const std::string& text, std::vector<uint8_t>& value) {
    value.assign(text.begin(), text.end());
    return true;
}

void IZenkRemoteConfig::ReportWrongType(const std::string& key, const std::string& text) const {
    // insert tells whether the key is new. Only the key is remembered, so another wrong text for
    // it later stays silent.
    if (_reported.insert(key).second)
        Log::Warning("remote_config.{} is of the wrong type ({}), so the default is used", key, text);
}

void RemoteConfigWrapper::Init() {
    Outside().remoteConfig->SetDefaults(defaultCfg);
    Outside().remoteConfig->Fetch(kCacheExpiry, [](bool completed) {
        // The service may answer on any thread, so the rest is moved to the main thread.
        ThirdThread::inst()->MainThreadRun([completed] { FetchCfgComplete(completed); });
    });
}

void RemoteConfigWrapper::FetchCfgComplete(bool completed) {
    if (!completed) {
        Log::Warning("Remote config: the retrieval has not finished");
        return;
    }
    try {
        using enum IRemoteConfigService::FetchStatus;
        // `completed` says only that the fetch has ended; how it ended has to be asked here.
        const auto info = Outside().remoteConfig->LastFetch();
        switch (info.status) {
            case Success:
                Log::Warning("Remote config: the data is loaded and ready");
                // Activated before the event goes out, so that listeners do not hear of success
                // ahead of the activation.
                Outside().remoteConfig->Activate();
                ThirdEvent::inst()->SendEvent(THIRD_EVENT_TYPE::TET_REMOTE_CONFIG_SUCCESS);
                break;
            case Throttled:
                Log::Warning("Remote config: fetches are throttled until {}", info.throttledUntilUtc);
                break;
            case Failed:
                Log::Warning("Remote config: the fetch failed for an unknown reason");
                break;
            case Pending:
                Log::Warning("Remote config: the latest fetch is still pending");
                break;
        }
    } catch (const std::exception& error) {
        Log::Warning("Remote config: {}", error.what());
    }
}

bool RemoteConfigWrapper::Contains(const std::string& key) const {
    // The order matters: the service is not asked for a key until analytics has finished its
    // start.
    return AnalyticsSDK::inst()->analyticsInitComplete() && Outside().remoteConfig->HasKey(key);
}

std::optional<std::string> RemoteConfigWrapper::GetText(const std::string& key) const {
    if (!Contains(key)) return std::nullopt;
    try {
        return Outside().remoteConfig->GetText(key);
    } catch (const std::exception& error) {
        Log::Warning("Remote value \"{}\" cannot be read: {}", key, error.what());
        return std::nullopt;
    }
}

}  // namespace quindle
