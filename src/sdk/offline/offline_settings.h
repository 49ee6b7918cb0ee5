// What settings.json says about the stand-ins. A value of the wrong type gives a warning and the default.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "sdk/outside_services.h"

namespace quindle {

struct OfflineSettings {
    static OfflineSettings Read(const Json& settings);

    bool adsFill = true;
    float adSeconds = 5;
    StringMap remoteConfig;
    std::string referrer;
    std::string deepLink;
    // Placeholders of the right form, so that the attribution adapter runs.
    IAttributionService::Credentials attribution = {"offline_stand_in", std::string(32, '0')};
};

}  // namespace quindle
