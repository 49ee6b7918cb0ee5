/*
 * Passes events and revenue to the attribution service, and holds them back until it has started.
 * Before Init succeeds, each sender puts its call into one cache, with revenue under two reserved
 * entry names. Init then replays the cache through the same senders. SetAttributionConfig has to
 * come first, as Init does nothing without both credentials and may be called again later.
 */
#include "sdk/attribution_manager.h"

#include "sdk/outside_services.h"

namespace quindle {
namespace {

constexpr std::chrono::seconds kSessionTimeout{3600};
// These two names mark cached revenue, so an ordinary event must not use them: after a flush it
// would be sent as revenue.
constexpr const char* kAdRevenueEntry = "ad_revenue_cache_name";
constexpr const char* kPurchaseRevenueEntry = "purchase_revenue_cache_name";
constexpr const char* kPurchaseEvent = "__iap__";

template <class T>
T ParamOf(const InternalAnalysticsEvtPair& entry, std::string_view key) {
    // The held type must match T exactly. An AMOUNT stored as an integer would read as 0 when
    // asked for as a double.
    const T* value = entry.dictParams ? std::get_if<T>(entry.dictParams->Find(key)) : nullptr;
    return value ? *value : T{};
}

}  // namespace

void AttributionManager::SetAttributionConfig(const std::string& apiKey, const std::string& apiSecret) {
    _apiKey = apiKey;
    _apiSecret = apiSecret;
}

void AttributionManager::Init() {
    if (_hasInitComplete || _apiKey.empty() || _apiSecret.empty()) return;
    // Must be set before the flush, because the replay calls the public senders, which would
    // otherwise put each entry back into the cache.
    _hasInitComplete = true;
    Outside().attribution->Initialise({_apiKey, _apiSecret}, kSessionTimeout);
    _eventCache.PostFlush([this](const InternalAnalysticsEvtPair& entry) { OnProcessTickerSendCache(entry); });
}

void AttributionManager::SendAnalyticsEvent(const std::string& name, const OptionalParams& params) {
    if (!_hasInitComplete) return _eventCache.AppendCache(name, params);

    OptionalParams arguments = params;
    if (params) {
        for (const auto& [key, value] : *params) {
            // Nulls are sent as empty text. The loop walks the given parameters and writes to the
            // other set, so it does not change what it walks.
            if (std::holds_alternative<std::monostate>(value)) arguments->Set(key, "");
        }
    }
    Outside().attribution->SendEvent(name, arguments);
}

void AttributionManager::SendAdRevenueEvent(double dollars) {
    if (!_hasInitComplete) return _eventCache.AppendCache(kAdRevenueEntry, EventParams{{"AMOUNT", dollars}});
    Outside().attribution->SendAdRevenue(kAdNetworkName, "USD", dollars);
}

void AttributionManager::SendPurchaseRevenueEvent(const std::string& currency, double amount) {
    if (!_hasInitComplete) {
        return _eventCache.AppendCache(kPurchaseRevenueEntry, EventParams{{"CURRENCY", currency}, {"AMOUNT", amount}});
    }
    Outside().attribution->SendCustomRevenue(kPurchaseEvent, currency, amount);
}

void AttributionManager::OnProcessTickerSendCache(const InternalAnalysticsEvtPair& entry) {
    if (entry.nameEvt == kAdRevenueEntry) {
        SendAdRevenueEvent(ParamOf<double>(entry, "AMOUNT"));
    } else if (entry.nameEvt == kPurchaseRevenueEntry) {
        SendPurchaseRevenueEvent(ParamOf<std::string>(entry, "CURRENCY"), ParamOf<double>(entry, "AMOUNT"));
    } else {
        SendAnalyticsEvent(entry.nameEvt, entry.dictParams);
    }
}

}  // namespace quindle
