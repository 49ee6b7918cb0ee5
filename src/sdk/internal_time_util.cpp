#include "sdk/internal_time_util.h"

#include "engine/core/static_state.h"
#include "engine/core/time.h"

namespace quindle {

uint32_t InternalTimeUtil::UtcSecond() {
    const double now = Time::Real();
    if (CacheUtcSecond == 0 || now - lastCheckSec > 1) {
        CacheUtcSecond = static_cast<uint32_t>(Time::Utc());
        lastCheckSec = now;
    }
    return CacheUtcSecond;
}

// The clocks go back to their start, so the cached second would be ahead of them.
RESET_STATIC_MEMBERS(InternalTimeUtil, Values, [] {
    CacheUtcSecond = 0;
    lastCheckSec = 0;
});

}  // namespace quindle
