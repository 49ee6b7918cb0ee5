// Local notifications. No channel that we ship on starts a notification service, so they are only queued; a channel
// that starts it hands the queue, in order, to the service's component once it is up.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/base/singleton.h"
#include "foundation/time/time_utils.h"

namespace quindle {
// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

struct NotificationCacheData {
    int triggerId = 0;
    DateTime triggerDateTime;
    std::string triggerTitle;
    std::string triggerText;
    int badgeNumber = -1;
};

// The scene side of the notification service; a channel without one leaves every step empty.
class LocalNotifyDelegate : public Component {
public:
    virtual void Schedule(const NotificationCacheData&) {}
    virtual void Cancel(int) {}
};

class LocalNotifyManager : public SingletonBase<LocalNotifyManager> {
public:
    void Schedule(NotificationCacheData notification);
    void Cancel(int id);
    // The service is up: what waited is scheduled, oldest first.
    void OnStarted(LocalNotifyDelegate* component);
    const std::vector<NotificationCacheData>& queued() const { return _queued; }

private:
    bool _hasInit = false;
    Ref<LocalNotifyDelegate> _component;
    std::vector<NotificationCacheData> _queued;
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
