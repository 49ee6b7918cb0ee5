/*
 * Answers questions about the device from Device, from uname and from constants.
 */
#include "sdk/offline/offline_device.h"

#include "engine/platform/device.h"

namespace quindle {

std::string LocaleHelper::countryCode() {
    return Device::country();
}

std::string LocaleHelper::getOSVersion() {
    return System().release;
}

std::string LocaleHelper::getOSBuild() {
    return System().version;
}

const utsname& LocaleHelper::System() {
    static const utsname system = [] {
        // Zeroed first, so the fields are empty texts if uname fails. The result is read once and
        // kept.
        utsname read{};
        uname(&read);
        return read;
    }();
    return system;
}

void AppSetHelper::getAppSetId(const std::shared_ptr<IGetAppSetIdCallback>& listener) {
    // The listener is called before this function returns.
    listener->OnGetAppSetIdFinished(OFFLINE_APP_SET_ID);
}

std::string OfflineDevice::AppVersion() {
    return QUINDLE_VERSION;
}

}  // namespace quindle
