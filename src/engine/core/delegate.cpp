#include "engine/core/delegate.h"

namespace quindle {

CallbackIdentity CallbackIdentity::Unique(Lifetime owner) {
    static std::atomic<std::uintptr_t> count = 0;
    // No function pointer has a first word of 0.
    return {std::move(owner), {0, ++count}};
}

}  // namespace quindle
