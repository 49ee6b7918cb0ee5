/*
 * Wraps the platform's device service so that most questions get a neutral fallback instead of an
 * exception. It also derives what the device does not state outright: a country from the language,
 * a maker from the model text. The permission callback shares a retry counter with the delay, and
 * reports either a retry or the final answer through ThirdEvent.
 */
#include "sdk/device_util.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/device.h"
#include "sdk/third_event.h"

namespace quindle {
namespace {

// Answer is deduced from the fallback, so callers pass std::string() and not "", which would make
// it a const char*. Only std::exception is caught; anything else goes on to the caller.
template <class Question, class Answer>
Answer AskOr(Question question, Answer fallback) {
    try {
        return question(*Outside().device);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

std::string LocalUtil::CurCountryCode() {
    return AskOr(std::mem_fn(&IDeviceService::CountryCode), std::string());
}

std::string LocalUtil::CurFixedCountryCode() {
    const std::string code = CurCountryCode();
    return code.empty() ? Lang2CountryCode() : code;
}

std::string LocalUtil::Lang2CountryCode() {
    switch (Device::language()) {
        case DeviceLanguage::Chinese:
        case DeviceLanguage::ChineseSimplified:
            return "CN";
        case DeviceLanguage::ChineseTraditional:
            return "TW";
        case DeviceLanguage::Korean:
            return "KR";
        case DeviceLanguage::Portuguese:
            return "BR";
        case DeviceLanguage::Russian:
            return "RU";
        // Any other language gives "", so callers of CurFixedCountryCode must still expect an
        // empty code.
        default:
            return "";
    }
}

std::string LocalUtil::GetAdvertisingId() {
    return AskOr(std::mem_fn(&IDeviceService::AdvertisingId), std::string());
}

void LocalUtil::GetAppSetId(std::function<void(std::string)> answer) {
    try {
        Outside().device->GetAppSetId(std::make_shared<AndroidGetAppSetIdCallback>(std::move(answer)));
    } catch (const std::exception&) {
        // Nothing is stored, so the next run asks again.
    }
}

void LocalUtil::onReqIDFAPermissionCallback(bool granted, bool wantsRetry) {
    if (!granted && wantsRetry && _retryCnt < MAX_RETRY_CNT) {
        // Counted before the event goes out, since its listener reads IDFARetryDelay: the waits
        // are 0.5, 1 and 1.5 seconds. A fourth refusal is final. The counter is never reset, so
        // later requests in the same run share these three retries.
        ++_retryCnt;
        ThirdEvent::inst()->SendEvent(THIRD_EVENT_TYPE::TET_IDFA_PERMISSION_RETRY);
    } else {
        ThirdEvent::inst()->SendEvent(THIRD_EVENT_TYPE::TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE, granted);
    }
}

float LocalUtil::IDFARetryDelay() {
    constexpr float kSecondsPerRetry = 0.5f;
    return static_cast<float>(_retryCnt) * kSecondsPerRetry;
}

bool ThirdScreenAdaptUtil::HasNotch(ManufacturerType maker) {
    return AskOr([maker](IDeviceService& device) { return device.HasNotch(maker); }, false);
}

int ThirdScreenAdaptUtil::NotchSize(ManufacturerType maker) {
    // Two makers have one size for all their models, and one has a usual size to fall back on.
    const auto ask = [maker](IDeviceService& device) { return device.NotchSize(maker); };
    switch (maker) {
        case ManufacturerType::VIVO:
            return 32;
        case ManufacturerType::OPPO:
            return 80;
        case ManufacturerType::XIAOMI:
            // 89 stands in only when the question throws; a size that the device returns, even 0,
            // is used as it is.
            return AskOr(ask, 89);
        default:
            return AskOr(ask, 0);
    }
}

ManufacturerType ThirdScreenAdaptUtil::manufacturer() {
    using enum ManufacturerType;
    static constexpr std::pair<std::string_view, ManufacturerType> kMakers[] = {
        {"SAMSUNG", SAMSUNG}, {"HUAWEI", HUAWEI}, {"VIVO", VIVO}, {"OPPO", OPPO}, {"XIAOMI", XIAOMI}};
    // Asked without AskOr, so an exception from the service reaches the caller.
    std::string model = Outside().device->Model();
    // The unsigned char matters: toupper is undefined for negative values, which a plain char may
    // hold for non-ASCII bytes.
    std::ranges::transform(model, model.begin(), [](unsigned char c) { return std::toupper(c); });
    for (const auto& [name, maker] : kMakers) {
        // The name may stand anywhere in the model text, and the first match in table order wins.
        if (model.find(name) != std::string::npos) return maker;
    }
    return NONE;
}

}  // namespace quindle
