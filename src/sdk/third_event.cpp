/*
 * Carries events from any thread to listeners on the main thread. SendEvent packs type and payload
 * into an action for ThirdThread's hop, and the listener table is read when that action runs. The
 * table has no lock, so adding and removing belong on the main thread too.
 */
#include "sdk/third_event.h"

#include "foundation/base/execution_queue.h"

namespace quindle {

void PostToMainThread(std::function<void()> action) {
    ZenkExectionQueue::Enqueue({nullptr, std::move(action)});
}

void ThirdThread::MainThreadRun(std::function<void()> action) const {
    if (mainThread) mainThread(std::move(action));
}

void ThirdEvent::SendEvent(THIRD_EVENT_TYPE eventType, std::any param) {
    ThirdThread::inst()->MainThreadRun([this, eventType, param = std::move(param)] {
        const auto found = _list.find(eventType);
        if (found == _list.end()) return;
        // A copy, because the last listener may remove itself and the entry with it.
        auto listeners = found->second;
        listeners(param);
    });
}

void ThirdEvent::AddListener(THIRD_EVENT_TYPE eventType, const Listener& listener) {
    auto& listeners = _list[eventType];
    listeners.Remove(listener);
    listeners.Add(listener);
}

void ThirdEvent::RemoveListener(THIRD_EVENT_TYPE eventType, const Listener& listener) {
    const auto found = _list.find(eventType);
    if (found == _list.end()) return;
    found->second.Remove(listener);
    if (!found->second) _list.erase(found);
}

std::string PayloadText(const std::any& payload) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an int
    // payload yields "".
    const auto* text = std::any_cast<std::string>(&payload);
    return text ? *text : std::string();
}

}  // namespace quindle
