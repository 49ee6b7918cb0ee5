// Local notifications. No channel that we ship on starts a notification service, so they are only queued.
#pragma once

#include <string>
#include <vector>

#include "foundation/base/singleton.h"
#include "foundation/time/time_utils.h"

namespace quindle {

struct NotificationCacheData {
    int triggerId = 0;
    DateTime triggerDateTime;
    std::string triggerTitle;
    std::string triggerText;
    int badgeNumber = -1;
};

class LocalNotifyManager : public SingletonBase<LocalNotifyManager> {
public:
    void Schedule(NotificationCacheData notification) { _queued.push_back(std::move(notification)); }
    const std::vector<NotificationCacheData>& queued() const { return _queued; }

private:
    std::vector<NotificationCacheData> _queued;
};

}  // namespace quindle
