// A log channel for the chatter of the SDK layer, silent unless switched on.
#pragma once

#include "engine/core/log.h"

namespace quindle {

struct CLog {
    static inline bool FireLog = false;

    static void Log(std::string_view msg) {
        if (FireLog) Log::Write(Log::Level::Info, msg);
    }
};

}  // namespace quindle
