/*
 * Registers a reset that switches the CLog channel off again.
 */
#include "foundation/base/clog.h"

#include "engine/core/static_state.h"

namespace quindle {

RESET_STATIC(Values, [] { CLog::FireLog = false; });

}  // namespace quindle
