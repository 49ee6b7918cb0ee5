// The ad configuration, "cfg/AdCfg": units of the ad network, groups of units that replace each other, and the
// placements that the game shows by name (docs/services.md). Fields that the page does not list are read for the
// sake of other channels and steer nothing here.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace quindle {

// Only the primary network's units are built; the others are channels that the game is not published on.
enum class AD_CHANNEL {
    PRIMARY,
    HUAWEI,
    MAXAPPLOVIN,
    VIVORPK,
    OPPORPK,
    HUAWEIRPK,
    TIKTOK,
    TOPON,
    MINIGAME,
    OPPOAPK,
    VIVOAPK,
    LUMFEX,
    BRIGHTMOORS,
    ZIMBELSDK,
    NONE
};
enum class AD_TYPE { BANNER, INTERSTITIAL, VIDEO, NATIVE, NATIVE_INTERSTITIAL, NATIVE_BANNER, NONE };
enum class GROUP_POLICY { NONE, SEQUENCE, DAILY_CNT_LIMIT, END };

inline bool IsBannerType(AD_TYPE type) {
    return type == AD_TYPE::BANNER || type == AD_TYPE::NATIVE_BANNER;
}

struct AdGroupBrief {
    std::string group;
    GROUP_POLICY policy = GROUP_POLICY::NONE;
    int weight = 0;  // the daily limit, under DAILY_CNT_LIMIT

    void Describe(Fields& fields) { FIELDS(group, policy, weight); }
};

struct AdSceneInfo {
    std::string code;
    int interval = 0;
    std::vector<AdGroupBrief> groups;  // by priority
    int ignorePurchase = 0;            // 1: still served after the no-ads purchase
    // Overrides, each with a country as its code.
    std::vector<AdSceneInfo> countries;
    std::string subType;

    void Describe(Fields& fields);
};

struct AdUnitBrief {
    std::string unit;
    int weight = 0;

    void Describe(Fields& fields) { FIELDS(unit, weight); }
};

struct AdGroupRawData {
    std::string code;
    int cooldown = 0;  // seconds
    std::vector<AdUnitBrief> units;

    int policy = 0;
    int limits = 0;

    void Describe(Fields& fields) { FIELDS(code, cooldown, units, policy, limits); }
};

struct AdUnitRawData {
    std::string code;
    std::string unit;  // the network's id
    float reqcd = 0;   // seconds without a request after an error
    int weight = 0;    // the heavier unit loads first
    std::string platform;
    std::string format;
    float delay = 0;
    float delayRatio = 0;
    // Worked out from `platform` and `format` at deployment.
    AD_CHANNEL adChannel = AD_CHANNEL::NONE;
    AD_TYPE adType = AD_TYPE::NONE;

    void Describe(Fields& fields) { FIELDS(code, unit, reqcd, weight, platform, format, delay, delayRatio); }
};

struct AdCfg {
    // The app's id on each channel.
    std::string primaryApp, huaweiApp, maxApplovinApp, vivoRpkApp, oppoRpkApp, huaweiRpkApp, tiktokApp, toponApp,
        miniApp, oppoApkApp, vivoApkApp, lumfexApp, brightmoorsApp, zimbelsdkApp;
    float socialBannerAutoRefreshSec = 0;
    float unitStandLoadSec = 0;  // the load time-out, when above 0
    std::vector<AdSceneInfo> scenes;
    std::vector<AdGroupRawData> groups;
    std::vector<AdUnitRawData> units;

    void Describe(Fields& fields);
    // Throws ContentError on a text that does not parse, lacks a list or a required field, or repeats a code.
    static AdCfg Parse(std::string_view text);
};

}  // namespace quindle
