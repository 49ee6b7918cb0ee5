// The bridge's clock: the game's calendar arithmetic, with a present second that is kept a little longer.
#pragma once

#include "foundation/time/time_utils.h"

namespace quindle {

class InternalTimeUtil : public TimeUtils {
public:
    // Read from the clock at most once per second of real time.
    static uint32_t UtcSecond();
    static int64_t ToUtcMilliSecond(std::chrono::local_time<std::chrono::milliseconds> time) {
        return (time - Epoch).count();
    }

private:
    static inline uint32_t CacheUtcSecond = 0;
    static inline double lastCheckSec = 0;
};

}  // namespace quindle
