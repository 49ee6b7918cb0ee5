/*
 * Translates window ids to names and back through one table, kNames. Both directions scan it from
 * the top and compare whole values. An id without a row still prints, as its number, but
 * ParseWindowId reads names alone and doesn't turn that number back into an id.
 */
#include "windows/window_id.h"

#include <utility>

namespace quindle {
namespace {

using enum WindowId;

// Nothing ties this table to the enum: an enumerator added without a row here still compiles, but
// prints as a number and can't be parsed.
constexpr std::pair<WindowId, std::string_view> kNames[] = {
    {NONE, "NONE"},
    {FULL_ROOT, "FULL_ROOT"},
    {PRELOAD, "PRELOAD"},
    {CONFIRM, "CONFIRM"},
    {FLASH_TIP, "FLASH_TIP"},
    {WIN_SWEEP, "WIN_SWEEP"},
    {TOUCH_BLOCK, "TOUCH_BLOCK"},
    {FAIL, "FAIL"},
    {MAIN, "MAIN"},
    {RATE_US, "RATE_US"},
    {SETTLE, "SETTLE"},
    {BUS_SELECT, "BUS_SELECT"},
    {STAFF_UNLOCK, "STAFF_UNLOCK"},
    {MORE_TOURIST_ASK, "MORE_TOURIST_ASK"},
    {IDLE_MAIN, "IDLE_MAIN"},
    {FULL_LOADING, "FULL_LOADING"},
    {BALLOON_MAKE, "BALLOON_MAKE"},
    {HAT_MAKE, "HAT_MAKE"},
    {HAT_GIFT, "HAT_GIFT"},
    {AD_GEMGIFT, "AD_GEMGIFT"},
    {IAP_NOADPACK, "IAP_NOADPACK"},
    {IAP_SUPERPACK, "IAP_SUPERPACK"},
    {IAP_GEMPACK, "IAP_GEMPACK"},
    {FIRE_FIGHT, "FIRE_FIGHT"},
    {STAR_LEVELUP, "STAR_LEVELUP"},
    {FULL_UI_GUIDE, "FULL_UI_GUIDE"},
    {BILLBOARD, "BILLBOARD"},
    {COLA_ASK, "COLA_ASK"},
    {COLA_MOVING, "COLA_MOVING"},
    {IAP, "IAP"},
    {SUIT_CASE, "SUIT_CASE"},
    {VIP_TOURIST, "VIP_TOURIST"},
    {VEHICLE_AD, "VEHICLE_AD"},
    {TOILET_PAPER_ASK, "TOILET_PAPER_ASK"},
    {TOILET_PAPER_MOVING, "TOILET_PAPER_MOVING"},
    {MONOPOLY_UNLOCK, "MONOPOLY_UNLOCK"},
    {DJ_UNLOCK, "DJ_UNLOCK"},
    {FIRE_ASK, "FIRE_ASK"},
    {UPGRADE_RIDES, "UPGRADE_RIDES"},
    {HAT_ASK, "HAT_ASK"},
    {BALLOON_ASK, "BALLOON_ASK"},
};

}  // namespace

std::string ToString(WindowId id) {
    for (const auto& [known, name] : kNames) {
        if (known == id) return std::string(name);
    }
    // A value without a row ends here, so static_cast<WindowId>(33) gives "33".
    return std::to_string(static_cast<int>(id));
}

std::optional<WindowId> ParseWindowId(std::string_view name) {
    for (const auto& [id, known] : kNames) {
        // The match is exact: "MAIN" is found, while "main" and "31" give nullopt.
        if (known == name) return id;
    }
    return std::nullopt;
}

}  // namespace quindle
