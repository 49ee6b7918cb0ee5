// The ids by which any part of the game opens a screen. The numbers appear in scene data and analytics.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quindle {

enum class WindowId {
    NONE = 0,
    FULL_ROOT = 1,
    PRELOAD = 2,
    CONFIRM = 10,
    FLASH_TIP = 11,
    WIN_SWEEP = 12,
    TOUCH_BLOCK = 13,
    FAIL = 30,
    MAIN = 31,
    RATE_US = 32,
    SETTLE = 34,
    BUS_SELECT = 35,
    STAFF_UNLOCK = 36,
    MORE_TOURIST_ASK = 37,
    IDLE_MAIN = 38,
    FULL_LOADING = 39,
    BALLOON_MAKE = 40,
    HAT_MAKE = 43,
    HAT_GIFT = 44,
    AD_GEMGIFT = 45,
    IAP_NOADPACK = 46,
    IAP_SUPERPACK = 47,
    IAP_GEMPACK = 48,
    FIRE_FIGHT = 49,
    STAR_LEVELUP = 51,
    FULL_UI_GUIDE = 52,
    BILLBOARD = 10001,
    COLA_ASK = 10002,
    COLA_MOVING = 10003,
    IAP = 10004,
    SUIT_CASE = 10005,
    VIP_TOURIST = 10006,
    VEHICLE_AD = 10007,
    TOILET_PAPER_ASK = 10008,
    TOILET_PAPER_MOVING = 10009,
    MONOPOLY_UNLOCK = 10010,
    DJ_UNLOCK = 10011,
    FIRE_ASK = 10012,
    UPGRADE_RIDES = 10013,
    HAT_ASK = 10014,
    BALLOON_ASK = 10015,
};

// The id's name, or its number when it has none.
std::string ToString(WindowId id);
std::optional<WindowId> ParseWindowId(std::string_view name);

}  // namespace quindle
