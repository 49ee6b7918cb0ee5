// Tuning values that the remote-config service may override, for every version of the app or for one.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "foundation/base/singleton.h"
#include "sdk/event_params.h"

namespace quindle {

namespace RmtCfgKey {
inline constexpr const char* AD_CFG = "Ad_Cfg_V1";
inline constexpr const char* BANNER_SHOW_LEVEL = "banner_showlv";
inline constexpr const char* ITST_IDLE_SHOW_LEVEL = "itst_idle_showlv";
inline constexpr const char* ITST_SWITCH_SHOW_LEVEL = "itst_swt_showlv";
inline constexpr const char* INTV_SHOW_ITST = "intv_show_itst";
inline constexpr const char* ITST_STRATEGY = "itst_strategy";
inline constexpr const char* SUITCASE_T_TYPE = "suitcase_t_type";
inline constexpr const char* SUITCASE_T_VAL = "suitcase_t_val";
inline constexpr const char* SUITCASE_T_LV = "suitcase_t_lv";
inline constexpr const char* SEND_GAME_OP_EVT = "send_game_op_evt";
inline constexpr const char* GAME_OP_EVT_LV = "game_op_evt_lv";
}  // namespace RmtCfgKey

// What applies while the service has no value.
class RmtCfgDef {
public:
    // Does its work once, however often it is called.
    static void InitDefault();
    static std::string ReadAdDefaultCfg();

    static inline EventParams defaultCfg;
    static inline std::string AdCfgDefault;
};

// Nothing is cached: a value that the service activates later takes effect at the next call.
class RmtCfg : public SingletonBase<RmtCfg> {
public:
    int RmtShowBannerLevel() const { return FetchInt(RmtCfgKey::BANNER_SHOW_LEVEL); }
    int RmtShowItstIdleLevel() const { return FetchInt(RmtCfgKey::ITST_IDLE_SHOW_LEVEL); }
    int RmtShowItstSwitchLevel() const { return FetchInt(RmtCfgKey::ITST_SWITCH_SHOW_LEVEL); }
    int RmtIntvShowItst() const { return FetchInt(RmtCfgKey::INTV_SHOW_ITST); }
    int64_t RmtItstStrategy() const { return FetchRmtValue<int64_t>(RmtCfgKey::ITST_STRATEGY); }
    int RmtSuitcaseType() const { return FetchInt(RmtCfgKey::SUITCASE_T_TYPE); }
    double RmtSuitcaseValue() const { return FetchRmtValue<double>(RmtCfgKey::SUITCASE_T_VAL); }
    int RmtSuitcaseLv() const { return FetchInt(RmtCfgKey::SUITCASE_T_LV); }
    bool RmtSendGameOpEvt() const { return FetchRmtValue<bool>(RmtCfgKey::SEND_GAME_OP_EVT); }
    // The first and last stage at which operation events are sent; (0, 0) for a malformed value.
    Vec2 RmtGameOpEvtLv() const;

    static std::string FormatKey(const std::string& key, bool withPlatform, bool withVersion);
    // The most specific remote form of the key, else its default, else zero. T is bool, double, int64_t or std::string.
    template <class T>
    T FetchRmtValue(const std::string& key) const;

private:
    int FetchInt(const std::string& key) const { return static_cast<int>(FetchRmtValue<int64_t>(key)); }

    const Vec2 DEFAULT_OP_EVT_LV{1, 4};
};

}  // namespace quindle
