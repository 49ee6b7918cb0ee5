#include "sdk/internal_time_util.h"

#include "engine/core/static_state.h"
#include "engine/core/time.h"

namespace quindle {
namespace {

uint32_t CacheUtcSecond = 0;
double lastCheckSec = 0;

// The cached second belongs to the clock that was reset.
RESET_STATIC(Values, [] {
    CacheUtcSecond = 0;
    lastCheckSec = 0;
});

}  // namespace

uint32_t InternalTimeUtil::UtcSecond() {
    const double now = Time::Real();
    if (CacheUtcSecond == 0 || now - lastCheckSec > 1) {
        CacheUtcSecond = static_cast<uint32_t>(Time::Utc());
        lastCheckSec = now;
    }
    return CacheUtcSecond;
}

}  // namespace quindle
