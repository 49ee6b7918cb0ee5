// The preference keys of the bridge.
#pragma once

namespace quindle::InternalPrefsDef {

// These texts name the values already saved on a device, so a changed text makes the old value
// count as absent.
inline constexpr const char* INSTALLATION_UTC = "zenkora_installation_utc";
inline constexpr const char* INSTALLATION_COUNTRY = "zenkora_installation_country";
// Holds JSON text. InternalSdkManager replaces it only while it cannot be read.
inline constexpr const char* INSTALL_REFERRER = "zenkora_google_install";
inline constexpr const char* DEEP_LINK_CACHE = "zenkora_fb_link_cache";
inline constexpr const char* APP_SET_ID = "zenkora_app_set_id";
inline constexpr const char* TOTAL_ACCUMULATE_PAID = "zenkora_total_accumulate_paid";
inline constexpr const char* THRESHOLD_INDEX = "zenkora_threshold_index";
inline constexpr const char* AD_PROFILE_INFO = "zenkora_ad_profile_info";

}  // namespace quindle::InternalPrefsDef
