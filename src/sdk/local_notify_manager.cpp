/*
 * Queues notifications until OnStarted brings a component, and from then on passes them straight
 * to it.
 */
#include "sdk/local_notify_manager.h"

namespace quindle {

REGISTER_COMPONENT(LocalNotifyDelegate);

void LocalNotifyManager::Schedule(NotificationCacheData notification) {
    if (_hasInit && _component) {
        _component->Schedule(notification);
    } else {
        // A badge number is not kept while waiting: 3 is queued as -1.
        notification.badgeNumber = -1;
        _queued.push_back(std::move(notification));
    }
}

void LocalNotifyManager::Cancel(int id) {
    if (_component) _component->Cancel(id);
}

void LocalNotifyManager::OnStarted(LocalNotifyDelegate* component) {
    _component = component;
    _hasInit = true;
    // The queue is emptied before the first notification is handed over.
    for (const NotificationCacheData& notification : std::exchange(_queued, {})) component->Schedule(notification);
}

}  // namespace quindle
