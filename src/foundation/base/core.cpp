/*
 * Remembers the waking thread as the main one and drives TimeManager each frame.
 */
#include "foundation/base/core.h"

#include "foundation/time/time_manager.h"

namespace quindle {

REGISTER_COMPONENT(Core);

void Core::OnWake() {
    ExclusiveCheck();
    mainThreadID = std::this_thread::get_id();
}

void Core::OnFrame() {
    TimeManager::Update(Time::Delta());
}

}  // namespace quindle
