/*
 * Returns a cached UTC second, renewed while it is 0 or once over a second of Time::Real() has
 * passed.
 */
#include "sdk/internal_time_util.h"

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

}  // namespace quindle
