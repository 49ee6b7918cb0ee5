#include "sdk/event_cache.h"

#include "sdk/third_event.h"

namespace quindle {

void InternalAnalysticsCacher::AppendCache(const std::string& name, const OptionalParams& params, float value) {
    _lstCache.push_back({name, value, params});
}

std::optional<InternalAnalysticsEvtPair> InternalAnalysticsCacher::PopCache() {
    if (_lstCache.empty()) return std::nullopt;
    InternalAnalysticsEvtPair oldest = std::move(_lstCache.front());
    _lstCache.pop_front();
    return oldest;
}

void InternalAnalysticsCacher::PostFlush(Sender send) {
    ThirdThread::inst()->MainThreadRun([this, send = std::move(send)] {
        const auto oldest = PopCache();
        if (!oldest) return;
        send(*oldest);
        if (HasCache()) PostFlush(send);
    });
}

}  // namespace quindle
