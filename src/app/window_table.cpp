/*
 * Ties each window id to the names of its layout and its class, in one constant table per UI
 * package. RegisterWindows hands each table to WinTool together with the binder and the name of
 * its package, and Ids walks the same tables to list the ids. A new window needs a row in the
 * table of the package that holds its layout. The names are plain strings, so the compiler does
 * not notice a misspelt one.
 */
#include "app/window_table.h"

#include "bindings/Game/GameBinder.h"
#include "bindings/Gears/GearsBinder.h"
#include "bindings/Guider/GuiderBinder.h"
#include "bindings/Preload/PreloadBinder.h"
#include "windows/ui_tool.h"
#include "windows/win_tool.h"

namespace quindle::WindowTable {
namespace {

using enum WindowId;

// PreloadInit opens the first two once this package is loaded, and EmbedABInit opens and closes
// the third around pack loads.
constexpr WinTool::Window kPreloadWindows[] = {
    {FULL_ROOT, "FullBannerRootFrame", "FullBannerRootWindow"},
    {PRELOAD, "PreloadFrame", "PreloadWindow"},
    {FULL_LOADING, "FullLoadingFrame", "FullLoadingWindow"},
};

// StorageWatch shows its notices in this window, and holds them back while one is already up.
constexpr WinTool::Window kGearsWindows[] = {
    {FLASH_TIP, "FlashTipFrame", "FlashTipWindow"},
};

constexpr WinTool::Window kGuiderWindows[] = {
    {FULL_UI_GUIDE, "FullGuideFrame", "FullGuideWindow"},
};

// A layout and its class need not share a stem, nor follow the id: VIP_TOURIST joins
// "VipTouristFrame" to "VIPTouristAskWindow". Both are therefore spelled out in full.
constexpr WinTool::Window kGameWindows[] = {
    {MAIN, "GamingFrame", "GamingWindow"},
    {SETTLE, "SettleFrame", "SettleWindow"},
    {BUS_SELECT, "CarSelectFrame", "CarSelectWindow"},
    {STAFF_UNLOCK, "UnlockStaffFrame", "StaffUnlockWindow"},
    {MORE_TOURIST_ASK, "JoinBusAskFrame", "JoinBusAskWindow"},
    {IDLE_MAIN, "IdleMainFrame", "IdleMainWindow"},
    {FAIL, "FailFrame", "FailWindow"},
    {BALLOON_MAKE, "BalloonMakeFrame", "BalloonMakeWindow"},
    {BALLOON_ASK, "BalloonAskFrame", "BalloonAskWindow"},
    {HAT_ASK, "HatAskFrame", "HatAskWindow"},
    {HAT_MAKE, "HatMakeFrame", "HatMakeWindow"},
    {HAT_GIFT, "HatOpenGiftFrame", "HatOpenGiftWindow"},
    {BILLBOARD, "CrossAdFrame", "CrossAdWindow"},
    {COLA_ASK, "ColaAskFrame", "ColaAskWindow"},
    {COLA_MOVING, "ColaMovingFrame", "ColaMovingWindow"},
    {IAP, "PurchaseFrameWrapper", "IAPWindow"},
    {SUIT_CASE, "SuitcaseFrame", "SuitcaseWindow"},
    {VIP_TOURIST, "VipTouristFrame", "VIPTouristAskWindow"},
    {RATE_US, "RateUsAskFrame", "RateUsAskWindow"},
    {VEHICLE_AD, "ADVehicleFrame", "ADVehicleWindow"},
    {TOILET_PAPER_ASK, "ToiletPaperAskFrame", "ToiletPaperAskWindow"},
    {TOILET_PAPER_MOVING, "ToiletPaperMovingFrame", "ToiletPaperMovingWindow"},
    {AD_GEMGIFT, "PurchaseAdGemGiftFrame", "PurchaseAdGemGiftWindow"},
    {MONOPOLY_UNLOCK, "UnlockMonopolyFrame", "MonopolyUnlockWindow"},
    {DJ_UNLOCK, "UnlockDJFrame", "DJUnlockWindow"},
    {IAP_NOADPACK, "PopupNoAdsPackFrame", "PopupNoAdsPackWindow"},
    {IAP_SUPERPACK, "PopupSuperPackFrame", "PopupSuperPackWindow"},
    {IAP_GEMPACK, "PopupGemFrame", "PopupGemPackWindow"},
    {FIRE_ASK, "FireAskFrame", "FireAskWindow"},
    {FIRE_FIGHT, "FireFightFrame", "FireFightWindow"},
    {UPGRADE_RIDES, "UpgradeRidesFrame", "UpgradeRidesWindow"},
    {STAR_LEVELUP, "StarLevelUpFrame", "StarLevelUpWindow"},
};

// Set by the first RegisterWindows and not cleared again, so the registration happens once in a
// process.
bool _isRegistered = false;

}  // namespace

// Reads only the constant tables, so it gives the same answer before and after RegisterWindows.
// The ids come package by package, in the order of the rows.
std::vector<WindowId> Ids() {
    using Windows = std::span<const WinTool::Window>;
    std::vector<WindowId> ids;
    // The tables differ in length and so in type; viewing each as a span lets one loop take them
    // all. A new table must be added here as well as in RegisterWindows.
    for (const Windows package :
         std::initializer_list<Windows>{kPreloadWindows, kGearsWindows, kGuiderWindows, kGameWindows}) {
        for (const WinTool::Window& window : package) ids.push_back(window.windowId);
    }
    return ids;
}

void RegisterWindows() {
    if (std::exchange(_isRegistered, true)) return;
    // The binder, the package name and the table on a line must belong to the same package. The
    // binder is passed uncalled, for WinTool to run.
    WinTool::InitWindowPackage(UI::Preload::PreloadBinder::BindAll, UIPackageName::Preload, kPreloadWindows);
    WinTool::InitWindowPackage(UI::Gears::GearsBinder::BindAll, UIPackageName::Gears, kGearsWindows);
    WinTool::InitWindowPackage(UI::Guider::GuiderBinder::BindAll, UIPackageName::Guider, kGuiderWindows);
    WinTool::InitWindowPackage(UI::Game::GameBinder::BindAll, UIPackageName::Game, kGameWindows);
}

}  // namespace quindle::WindowTable
