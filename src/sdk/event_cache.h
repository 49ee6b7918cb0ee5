// Events that wait for their service to start. Each adapter owns one cache.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "sdk/event_params.h"

namespace quindle {
// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

struct InternalAnalysticsEvtPair {
    std::string nameEvt;
    float evtValue = 0;
    OptionalParams dictParams;
};

class InternalAnalysticsCacher {
public:
    using Sender = std::function<void(const InternalAnalysticsEvtPair&)>;

    void AppendCache(const std::string& name, const OptionalParams& params, float value = 0);
    std::optional<InternalAnalysticsEvtPair> PopCache();
    bool HasCache() const { return !_lstCache.empty(); }

    // Hands the events to `send`, oldest first and one per queued action, so that a long cache never stalls a frame.
    void PostFlush(Sender send);

private:
    // Each event as JSON text.
    std::deque<std::string> _lstCache;
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
