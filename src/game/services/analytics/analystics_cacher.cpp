/*
 * Queues early events as JSON text and later replays them, oldest first, through
 * AnalysticsUtil::CollectEventNoCache. ValidateCache shuts the intake and enqueues the first turn,
 * and each turn enqueues the next while events remain.
 */
#include "game/services/analytics/analystics_cacher.h"

#include "foundation/base/execution_queue.h"

namespace quindle {

std::string AnalysticsEvtPair::ToText() const {
    const int sink = static_cast<int>(typeSdk);
    return Json::Record({{"nameEvt", nameEvt}, {"dictParams", dictParams.ToJson()}, {"typeSdk", sink}}).Dump();
}

// Reads back the same three keys that ToText writes; the sink travels as its enum number.
AnalysticsEvtPair AnalysticsEvtPair::FromText(std::string_view text) {
    const Json entry = Json::Parse(text);
    return {entry["nameEvt"].AsString(), EventParams::FromJson(entry["dictParams"]),
            static_cast<AnalyticsSink>(entry["typeSdk"].AsInt())};
}

// Once the cache is validated, an event passed here is dropped.
void AnalysticsCacher::AppendCache(const std::string& name, const EventParams& params, AnalyticsSink sink) {
    if (!_isValidated) _lstCache.push_back(AnalysticsEvtPair{name, params, sink}.ToText());
}

void AnalysticsCacher::ValidateCache() {
    _isValidated = true;
    Log::Info("The analytics cache was validated at {:.2f} s", Time::Real());
    ZenkExectionQueue::Enqueue({this, &AnalysticsCacher::OnProcessTicker});
}

// With 14 events queued, three turns send 6, 6 and 2.
void AnalysticsCacher::OnProcessTicker() {
    for (int sent = 0; sent < PROCESS_CNT_PER_TICKER && !_lstCache.empty(); ++sent) {
        const auto event = AnalysticsEvtPair::FromText(_lstCache.front());
        AnalysticsUtil::CollectEventNoCache(event.nameEvt, event.dictParams, event.typeSdk);
        _lstCache.pop_front();
    }
    if (!_lstCache.empty()) ZenkExectionQueue::Enqueue({this, &AnalysticsCacher::OnProcessTicker});
}

}  // namespace quindle
