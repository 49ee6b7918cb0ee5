/*
 * Reads settings from remote config and falls back to built-in defaults, which are filled on first
 * need. A key is tried in up to four spellings, from the most specific to the plain one, and the
 * first value found wins.
 */
#include "game/services/config/rmt_cfg.h"

#include "engine/assets/assets.h"
#include "game/services/ads/ad_labor.h"
#include "sdk/parse_number.h"
#include "sdk/third_sdk.h"

namespace quindle {

void RmtCfgDef::InitDefault() {
    if (!defaultCfg.empty()) return;
    AdCfgDefault = ReadAdDefaultCfg();
    // Whole numbers are stored as int64_t because FetchRmtValue matches the exact type held.
    defaultCfg = {
        {RmtCfgKey::AD_CFG, AdCfgDefault},
        {RmtCfgKey::BANNER_SHOW_LEVEL, int64_t{AdLabor::MIN_LEVEL_BANNER}},
        {RmtCfgKey::ITST_IDLE_SHOW_LEVEL, int64_t{AdLabor::MIN_LEVEL_IDLE_ITST}},
        {RmtCfgKey::ITST_SWITCH_SHOW_LEVEL, int64_t{AdLabor::MIN_LEVEL_SWITCH_ITST}},
        {RmtCfgKey::INTV_SHOW_ITST, int64_t{AdLabor::INTV_SHOW_ITST}},
        {RmtCfgKey::ITST_STRATEGY, int64_t{AdLabor::ITST_DEFAULT_STRATEGY}},
        {RmtCfgKey::SUITCASE_T_TYPE, int64_t{0}},
        {RmtCfgKey::SUITCASE_T_VAL, 1.0},
        {RmtCfgKey::SUITCASE_T_LV, int64_t{12}},
        {RmtCfgKey::SEND_GAME_OP_EVT, false},
    };
}

std::string RmtCfgDef::ReadAdDefaultCfg() {
    const auto asset = Assets::Load<TextAsset>("cfg/AdCfg");
    return asset ? asset->text : "";
}

// With both flags set, key K at version V becomes and_V_K; an empty version adds no underscore.
std::string RmtCfg::FormatKey(const std::string& key, bool withPlatform, bool withVersion) {
    const std::string version = withVersion ? ThirdSDK::inst()->GetAppVersion() : "";
    return (withPlatform ? "and_" : "") + (version.empty() ? "" : version + '_') + key;
}

template <class T>
T RmtCfg::FetchRmtValue(const std::string& key) const {
    const IZenkRemoteConfig* remote = ThirdSDK::inst()->GetRemoteConfigInterface();
    // Key K at version V is tried as and_V_K, and_K, V_K and K, so platform outranks version.
    for (const bool withPlatform : {true, false}) {
        for (const bool withVersion : {true, false}) {
            if (const auto value = remote->TryGetValue<T>(FormatKey(key, withPlatform, withVersion))) return *value;
        }
    }
    RmtCfgDef::InitDefault();
    // A missing key or a default of another type gives T{}, that is false, 0 or an empty string.
    const T* builtIn = std::get_if<T>(RmtCfgDef::defaultCfg.Find(key));
    return builtIn ? *builtIn : T{};
}

// The template's body is only in this source, so a type used elsewhere needs its line here to
// link.
template bool RmtCfg::FetchRmtValue(const std::string&) const;
template double RmtCfg::FetchRmtValue(const std::string&) const;
template int64_t RmtCfg::FetchRmtValue(const std::string&) const;
template std::string RmtCfg::FetchRmtValue(const std::string&) const;

// The text 3,8 gives stages 3 to 8. Text without a comma, or with a half that does not parse,
// gives 0 and 0, which lets through only stage 0, that is level 1.
Vec2 RmtCfg::RmtGameOpEvtLv() const {
    const std::string text = FetchRmtValue<std::string>(RmtCfgKey::GAME_OP_EVT_LV);
    if (text.empty()) return DEFAULT_OP_EVT_LV;
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return {0, 0};
    const auto first = ParseNumber<int>(text.substr(0, comma));
    const auto last = ParseNumber<int>(text.substr(comma + 1));
    return first && last ? Vec2(*first, *last) : Vec2(0, 0);
}

}  // namespace quindle
