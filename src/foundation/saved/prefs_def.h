// The keys of the preference store, the game's and those of the bridge to outside services (src/sdk), which shares
// the store. Players' saves depend on these texts: never change one.
#pragma once

#include <string_view>

namespace quindle {

namespace InternalPrefsDef {

// Not the same entry as PrefsDef::INSTALLATION_UTC: the prefix keeps the bridge's copy apart in
// the shared store. Inside PrefsDef the bare name means the game's key, so this one must be
// written with its namespace, as kAllKeys does.
inline constexpr const char* INSTALLATION_UTC = "zenkora_installation_utc";
inline constexpr const char* INSTALLATION_COUNTRY = "zenkora_installation_country";
// The text shares little with the constant's name, so search for the text, not the name, when
// looking through a stored file. DEEP_LINK_CACHE below is another such case.
inline constexpr const char* INSTALL_REFERRER = "zenkora_google_install";
inline constexpr const char* DEEP_LINK_CACHE = "zenkora_fb_link_cache";
inline constexpr const char* APP_SET_ID = "zenkora_app_set_id";
// Spelled out in full here, while the game's own ACCUMULATE_PAID_ keys shorten the same word to
// "accu" in their texts.
inline constexpr const char* TOTAL_ACCUMULATE_PAID = "zenkora_total_accumulate_paid";
inline constexpr const char* THRESHOLD_INDEX = "zenkora_threshold_index";
inline constexpr const char* AD_PROFILE_INFO = "zenkora_ad_profile_info";
// The offline stand-in's answer to the consent form.
inline constexpr const char* OFFLINE_CONSENT = "offline_consent";

}  // namespace InternalPrefsDef

namespace PrefsDef {

// The settings' switches, each 1 when off
inline constexpr const char* SFX_MUTE = "sfx_mute";
// SoundTool's constructor passes the value it read to SetMusicMute, which stores it again. The key
// therefore exists once SoundTool has been created, even if the player never touched the switch.
// The same holds for SFX_MUTE.
inline constexpr const char* MUSIC_MUTE = "music_mute";
// The text lacks the "_mute" of its two neighbours and reads as the opposite of its meaning: a
// stored 1 under "vibrate" turns vibration off. SoundTool's constructor only reads this key;
// SetVibrateMute alone writes it there.
inline constexpr const char* VIBRATE_MUTE = "vibrate";

// Start-up
inline constexpr const char* DATA_UPDATE_VERSION = "DataUpdateVersion";
// GameModel keeps the second here as decimal text through SetString, not as an integer. The key's
// presence also decides whether a run counts as the first: without it, the next launch stores a
// new install time and InstallDay starts again from 1.
inline constexpr const char* INSTALLATION_UTC = "installation_utc";
inline constexpr const char* DAILY_RESET = "daily_reset";
// This text is also the beginning of COIN_CNT_BIG's. A "coin_cnt_big" that loses its last four
// characters is therefore an exact match for this key, not a damaged form of the other.
inline constexpr const char* COIN_CNT = "coin_cnt";

// The park
inline constexpr const char* COIN_CNT_BIG = "coin_cnt_big";
inline constexpr const char* MONEY_ROBOT_BIG = "money_robot_big";
inline constexpr const char* GEM_CNT = "gem_cnt";
inline constexpr const char* FREE_GEM_UTC = "free_gem_utc";
inline constexpr const char* PARK_STAR_CNT = "park_star_cnt";
inline constexpr const char* RIDES_INST = "rides_inst";
// The text stops at "attr", without the constant's last word. Completing it to match the name
// would orphan the value in existing saves.
inline constexpr const char* RIDES_UP_ATTR_DATA = "rides_up_attr";
inline constexpr const char* BALLOON_NORMAL = "balloon_normal";
inline constexpr const char* BALLOON_VIP = "balloon_vip";
inline constexpr const char* HAT_IN_STORE = "hat_in_store";
inline constexpr const char* COLA_IN_STORE = "cola_in_store";
inline constexpr const char* CUR_UNLOCKED_VEHICLE = "cur_unlocked_vehicle";
inline constexpr const char* UNLOCKED_PARK_VEHICLE = "unlocked_park_vehicle";
inline constexpr const char* TOURIST_DATA = "tourist_data";
inline constexpr const char* ITEMS_INST = "items_inst";
inline constexpr const char* COUNTER_OFFLINE = "counter_offline";
inline constexpr const char* GAME_TYPE = "game_type";
inline constexpr const char* TYCOON_EXP = "tycoon_exp";
inline constexpr const char* TYCOON_LV = "tycoon_lv";

// The bus run
inline constexpr const char* CUR_LV = "cur_lv";
inline constexpr const char* BUS_BUY_INFO = "bus_buy_info";
inline constexpr const char* BUS_USING = "bus_using";

// Businesses, events and the tutorial
inline constexpr const char* GLOBAL_BUFFER = "global_buffer";
inline constexpr const char* AD_VEHICLE_INFO = "ad_vehicle_info";
inline constexpr const char* TRY_VEHICLE = "try_vehicle";
inline constexpr const char* TOILET_INFO = "toilet_info";
inline constexpr const char* TOILET_CLEANER_TIME = "toilet_cleaner_time";
// Three edits from the reserved NEXT_FIRE_RIDES: "time" becomes "rides" by changing t to r and m
// to d and adding s. Names this close matter to a salvage that goes by nearness.
inline constexpr const char* NEXT_FIRE_TIME = "next_fire_time";
inline constexpr const char* CNT_FIRE_COMPLETE = "cnt_fire_complete";
inline constexpr const char* ISLAND_REGION_UNLOCKED = "island_region_unlocked";
inline constexpr const char* ISLAND_STAR_CNT = "island_star_cnt";
inline constexpr const char* GUIDE_MARK = "guide_mark";
inline constexpr const char* QUEST_MARK = "quest_mark";

// The shop and ads
inline constexpr const char* HAS_BUY_NO_AD = "has_buy_no_ad";
inline constexpr const char* PURCHASED_ITEMS = "purchased_items";
inline constexpr const char* DISCOUNTED_PRODUCT_IDX = "discounted_product_idx";
inline constexpr const char* DISCOUNT_END_TIME = "discount_end_time";
inline constexpr const char* ACCUMULATE_PAID_0_025 = "accu_paid_0_025";
// One digit apart from the key above, the closest pair in the list. If just that digit is damaged,
// as in "accu_paid_0_0?5", the name is one change away from both, and nearness alone cannot tell
// them apart.
inline constexpr const char* ACCUMULATE_PAID_0_045 = "accu_paid_0_045";

// Reserved: nothing reads or writes these.
inline constexpr const char* HAS_IAP = "has_iap";
// The reserved names stay in kAllKeys, so the salvage can still match a damaged name to them.
// Giving one of these texts to a new feature would make it read whatever a store already holds
// under that name.
inline constexpr const char* BUILDING_INFO = "building_info";
// MONEY_ROBOT_BIG's text without its "_big" ending, so a name cut short there turns into this
// reserved key.
inline constexpr const char* MONEY_ROBOT = "money_robot";
inline constexpr const char* TRY_SEGWAY = "try_segway";
inline constexpr const char* TRY_EXCITING = "try_exciting";
inline constexpr const char* ITEM_CHECK_ID = "item_check_id";
// A key added to this header also needs its own entry in kAllKeys below. That array is written out
// by hand, and a key left out of it is no candidate when a damaged name is matched.
inline constexpr const char* NEXT_FIRE_RIDES = "next_fire_rides";

// Every key above, for the salvage of a damaged save, which knows a damaged name by how near it is to one of these.
inline constexpr std::string_view kAllKeys[] = {
    InternalPrefsDef::INSTALLATION_UTC,
    InternalPrefsDef::INSTALLATION_COUNTRY,
    InternalPrefsDef::INSTALL_REFERRER,
    InternalPrefsDef::DEEP_LINK_CACHE,
    InternalPrefsDef::APP_SET_ID,
    InternalPrefsDef::TOTAL_ACCUMULATE_PAID,
    InternalPrefsDef::THRESHOLD_INDEX,
    InternalPrefsDef::AD_PROFILE_INFO,
    InternalPrefsDef::OFFLINE_CONSENT,
    SFX_MUTE,
    MUSIC_MUTE,
    VIBRATE_MUTE,
    DATA_UPDATE_VERSION,
    INSTALLATION_UTC,
    DAILY_RESET,
    COIN_CNT,
    COIN_CNT_BIG,
    MONEY_ROBOT_BIG,
    GEM_CNT,
    FREE_GEM_UTC,
    PARK_STAR_CNT,
    RIDES_INST,
    RIDES_UP_ATTR_DATA,
    BALLOON_NORMAL,
    BALLOON_VIP,
    HAT_IN_STORE,
    COLA_IN_STORE,
    CUR_UNLOCKED_VEHICLE,
    UNLOCKED_PARK_VEHICLE,
    TOURIST_DATA,
    ITEMS_INST,
    COUNTER_OFFLINE,
    GAME_TYPE,
    TYCOON_EXP,
    TYCOON_LV,
    CUR_LV,
    BUS_BUY_INFO,
    BUS_USING,
    GLOBAL_BUFFER,
    AD_VEHICLE_INFO,
    TRY_VEHICLE,
    TOILET_INFO,
    TOILET_CLEANER_TIME,
    NEXT_FIRE_TIME,
    CNT_FIRE_COMPLETE,
    ISLAND_REGION_UNLOCKED,
    ISLAND_STAR_CNT,
    GUIDE_MARK,
    QUEST_MARK,
    HAS_BUY_NO_AD,
    PURCHASED_ITEMS,
    DISCOUNTED_PRODUCT_IDX,
    DISCOUNT_END_TIME,
    ACCUMULATE_PAID_0_025,
    ACCUMULATE_PAID_0_045,
    HAS_IAP,
    BUILDING_INFO,
    MONEY_ROBOT,
    TRY_SEGWAY,
    TRY_EXCITING,
    ITEM_CHECK_ID,
    NEXT_FIRE_RIDES,
};

}  // namespace PrefsDef
}  // namespace quindle
