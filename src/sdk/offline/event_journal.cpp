/*
 * Turns each report into one JSON record, which goes to the data folder first and then to the
 * listeners, so a listener finds its line already handed over.
 */
#include "sdk/offline/event_journal.h"

#include "engine/platform/device.h"
#include "engine/storage/data_folder.h"

namespace quindle::EventJournal {

void Record(std::string_view sink, std::string_view name, const OptionalParams& params) {
    const Json event =
        Json::Record({{"sink", sink}, {"name", name}, {"params", params ? params->ToJson() : Json::Record()}});
    DataFolder::AppendEvent(event);
    OnRecorded()(event);
}

Delegate<void(const Json&)>& OnRecorded() {
    static Delegate<void(const Json&)> recorded;
    return recorded;
}

void ObserveDevice() {
    Device::SetObserver([](std::string_view request, std::string_view key, std::string_view value) {
        Record("platform", request, EventParams{{std::string(key), std::string(value)}});
    });
}

}  // namespace quindle::EventJournal
