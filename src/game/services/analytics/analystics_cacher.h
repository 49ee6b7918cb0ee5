// Events that were collected before the sinks existed. They are sent only once the cache is validated, which the game
// does not do: nothing from before consent leaves the device.
#pragma once

#include <deque>

#include "foundation/base/singleton.h"
#include "game/services/analytics/analystics_util.h"

namespace quindle {

struct AnalysticsEvtPair {
    std::string nameEvt;
    EventParams dictParams;
    AnalyticsSink typeSdk = AnalyticsSink::Analytics;

    std::string ToText() const;
    static AnalysticsEvtPair FromText(std::string_view text);
};

class AnalysticsCacher : public SingletonBase<AnalysticsCacher> {
public:
    static constexpr int PROCESS_CNT_PER_TICKER = 6;

    void AppendCache(const std::string& name, const EventParams& params, AnalyticsSink sink);
    // Closes the cache and sends what it holds, a few events at a time.
    void ValidateCache();

private:
    void OnProcessTicker();

    // Each event as JSON text.
    std::deque<std::string> _lstCache;
    bool _isValidated = false;
};

}  // namespace quindle
