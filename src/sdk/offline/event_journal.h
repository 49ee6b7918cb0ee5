// Where everything meant for an outside service ends up offline: events.jsonl in the data folder, one
// {"sink", "name", "params"} a line.
#pragma once

#include <string_view>

#include "engine/core/delegate.h"
#include "sdk/event_params.h"

namespace quindle::EventJournal {

void Record(std::string_view sink, std::string_view name, const OptionalParams& params = {});
// Raised with each line, for the driver and tests.
Delegate<void(const Json& event)>& OnRecorded();
// From now on vibrations and links are recorded under the sink "platform", and links are not opened.
void ObserveDevice();

}  // namespace quindle::EventJournal
