// The ad placements. Each name is also a placement's code in "cfg/AdCfg".
#pragma once

namespace quindle::AdSceneName {

// ADTrader finds a scene by exact, case-sensitive match on these strings. A spelling changed here
// but not in the configuration finds no scene: Load and Show then do nothing and IsAvaiable
// answers false. The words banner, insert and video in a name select nothing, because the kind of
// ad comes from the format of each configured unit.
inline constexpr const char* SCN_BANNER = "scn_banner";
inline constexpr const char* SCN_INSERT_GAME_START = "scn_insert_game_start";
inline constexpr const char* SCN_INSERT_IDLE = "scn_insert_idle";
inline constexpr const char* SCN_VIDEO_HAT = "scn_video_hat";
inline constexpr const char* SCN_VIDEO_RECOVER = "scn_video_recover";
inline constexpr const char* SCN_VIDEO_UNLOCK = "scn_video_unlock";
inline constexpr const char* SCN_VIDEO_STAFF = "scn_video_staff";
inline constexpr const char* SCN_VIDEO_SEGWAY = "scn_video_segway";
inline constexpr const char* SCN_VIDEO_TOURIST = "scn_video_tourist";
inline constexpr const char* SCN_VIDEO_EXCITING = "scn_video_exciting";
inline constexpr const char* SCN_VIDEO_DOLLAR = "scn_video_dollar";
inline constexpr const char* SCN_VIDEO_TOILET = "scn_video_toilet";
inline constexpr const char* SCN_VIDEO_CLEANER = "scn_video_cleaner";
inline constexpr const char* SCN_VIDEO_BALLOON = "scn_video_balloon";
inline constexpr const char* SCN_VIDEO_COLA = "scn_video_cola";
inline constexpr const char* SCN_VIDEO_PROFIT = "scn_video_profit";
inline constexpr const char* SCN_VIDEO_SUITCASE = "scn_video_suitcase";
inline constexpr const char* SCN_VIDEO_VIP = "scn_video_vip";
inline constexpr const char* SCN_VIDEO_VEHICLE = "scn_video_vehicle";
inline constexpr const char* SCN_VIDEO_TOILET_CLEANER = "scn_video_toilet_cleaner";
inline constexpr const char* SCN_VIDEO_GEM = "scn_video_gem";
inline constexpr const char* SCN_VIDEO_DOUBLE_MONEY = "scn_video_double_money";
inline constexpr const char* SCN_VIDEO_DAILY_GEM = "scn_video_daily_gem";
inline constexpr const char* SCN_VIDEO_FIRE_AUTO = "scn_video_fire_auto";
inline constexpr const char* SCN_VIDEO_FIRE_MONEY = "scn_video_fire_money";
// The value has no "video" in it, unlike the other SCN_VIDEO_ constants, so a code cannot be
// worked out from its constant's name. Use the constant, and search the configuration for the
// value.
inline constexpr const char* SCN_VIDEO_STAR_LV_REWARD = "scn_star_lv_reward";

}  // namespace quindle::AdSceneName
