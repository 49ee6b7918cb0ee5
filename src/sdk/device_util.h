// Questions about the device, asked of the platform's device service.
#pragma once

#include <functional>
#include <string>

#include "sdk/outside_services.h"

namespace quindle {
// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

// The bridge's listener of an app-set id request.
class AndroidGetAppSetIdCallback : public IGetAppSetIdCallback {
public:
    explicit AndroidGetAppSetIdCallback(std::function<void(std::string)> answer) : _answer(std::move(answer)) {}
    void OnGetAppSetIdFinished(const std::string& id) override { _answer(id); }

private:
    std::function<void(std::string)> _answer;
};

class LocalUtil {
public:
    // "" when the device does not say.
    static std::string CurCountryCode();
    // The same, but guessed from the language when the device does not say.
    static std::string CurFixedCountryCode();
    static std::string Lang2CountryCode();
    static std::string GetAdvertisingId();
    static std::string GetOSVersion() { return Outside().device->OSVersion(); }
    static std::string GetOSBuild() { return Outside().device->OSBuild(); }
    static std::string GetAppVersionCode() { return std::to_string(Outside().device->AppVersionCode()); }
    // Answers later, on any thread, or never when the device cannot say.
    static void GetAppSetId(std::function<void(std::string)> answer);

    // No platform that we ship on has this permission; one that has would answer through the callback below.
    static void RequestIDFAPermission() {}
    static void onReqIDFAPermissionCallback(bool granted, bool wantsRetry);
    static float IDFARetryDelay();

private:
    static constexpr int MAX_RETRY_CNT = 3;
    static inline int _retryCnt = 0;
};

class ThirdScreenAdaptUtil {
public:
    static constexpr int BANGS_HEIGHT = 60;

    static bool HasCutoutInScreen() { return HasNotch(ManufacturerType::NONE); }
    static bool HasNotch(ManufacturerType maker);
    static int NotchSize(ManufacturerType maker);
    static void SetNotchFullScreen() { Outside().device->DrawUnderNotch(); }
    static ManufacturerType manufacturer();
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
