// The desktop's answers about the device, in the shape of the app's own helpers on a phone: the locale, the app-set id
// and the screen's notch. A desktop has no notch and no advertising id, and the game never looks for a network.
#pragma once

#include <sys/utsname.h>

#include "sdk/outside_services.h"

namespace quindle {

class LocaleHelper {
public:
    // The system's country, or the one that settings.json gives.
    static std::string countryCode();
    static std::string getOSVersion();
    static std::string getOSBuild();

private:
    static const utsname& System();
};

class AppSetHelper {
public:
    // One id for every app of ours on this computer.
    static constexpr const char* OFFLINE_APP_SET_ID = "offline";

    static void getAppSetId(const std::shared_ptr<IGetAppSetIdCallback>& listener);
};

class ScreenAdaptUtil {
public:
    static bool hasNotchInScreenAtDefault() { return false; }
    static int getNotchSize() { return 0; }
    static void SetNotchFullScreen() {}
};

class OfflineDevice : public IDeviceService {
public:
    std::string CountryCode() override { return LocaleHelper::countryCode(); }
    std::string AdvertisingId() override { return ""; }
    std::string OSVersion() override { return LocaleHelper::getOSVersion(); }
    std::string OSBuild() override { return LocaleHelper::getOSBuild(); }
    std::string Model() override { return "n/a"; }
    std::string PackageId() override { return "com.games.bus.quindle"; }
    std::string AppVersion() override;
    int AppVersionCode() override { return 1; }
    NetworkReachability Reachability() override { return NetworkReachability::None; }
    void GetAppSetId(std::shared_ptr<IGetAppSetIdCallback> listener) override { AppSetHelper::getAppSetId(listener); }
    bool HasNotch(ManufacturerType) override { return ScreenAdaptUtil::hasNotchInScreenAtDefault(); }
    int NotchSize(ManufacturerType) override { return ScreenAdaptUtil::getNotchSize(); }
    void DrawUnderNotch() override { ScreenAdaptUtil::SetNotchFullScreen(); }
};

}  // namespace quindle
