/*
 * Holds events as JSON text and replays them through ThirdThread's queue. The text keeps no C++
 * types, so replayed parameters have the types that EventParams::FromJson picks.
 */
#include "sdk/event_cache.h"

#include "sdk/third_event.h"

namespace quindle {

void InternalAnalysticsCacher::AppendCache(const std::string& name, const OptionalParams& params, float value) {
    const Json dictParams = params ? params->ToJson() : Json();
    _lstCache.push_back(Json::Record({{"nameEvt", name}, {"evtValue", value}, {"dictParams", dictParams}}).Dump());
}

std::optional<InternalAnalysticsEvtPair> InternalAnalysticsCacher::PopCache() {
    if (_lstCache.empty()) return std::nullopt;
    const Json entry = Json::Parse(_lstCache.front());
    _lstCache.pop_front();
    InternalAnalysticsEvtPair oldest{entry["nameEvt"].AsString(), entry.Get("evtValue", 0.0f)};
    // An event cached without a parameter list fails this test and stays without one, while an
    // empty list comes back empty.
    if (entry["dictParams"].IsRecord()) oldest.dictParams = EventParams::FromJson(entry["dictParams"]);
    return oldest;
}

void InternalAnalysticsCacher::PostFlush(Sender send) {
    // The queued action holds a bare `this`, so the cache must outlive it.
    ThirdThread::inst()->MainThreadRun([this, send = std::move(send)] {
        const auto oldest = PopCache();
        if (!oldest) return;
        send(*oldest);
        if (HasCache()) PostFlush(send);
    });
}

}  // namespace quindle
