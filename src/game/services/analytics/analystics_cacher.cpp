#include "game/services/analytics/analystics_cacher.h"

#include "foundation/base/execution_queue.h"

namespace quindle {

void AnalysticsCacher::AppendCache(const std::string& name, const EventParams& params, AnalyticsSink sink) {
    if (!_isValidated) _lstCache.push_back({name, params, sink});
}

void AnalysticsCacher::ValidateCache() {
    _isValidated = true;
    Log::Info("The analytics cache was validated at {:.2f} s", Time::Real());
    ZenkExectionQueue::Enqueue({this, &AnalysticsCacher::OnProcessTicker});
}

void AnalysticsCacher::OnProcessTicker() {
    for (int sent = 0; sent < PROCESS_CNT_PER_TICKER && !_lstCache.empty(); ++sent) {
        const AnalysticsEvtPair& event = _lstCache.front();
        AnalysticsUtil::CollectEventNoCache(event.nameEvt, event.dictParams, event.typeSdk);
        _lstCache.pop_front();
    }
    if (!_lstCache.empty()) ZenkExectionQueue::Enqueue({this, &AnalysticsCacher::OnProcessTicker});
}

}  // namespace quindle
