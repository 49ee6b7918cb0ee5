// Where the shop or a pack window was opened from. The number goes into the purchase event.
#pragma once

namespace quindle {

enum class IapPurchaseFromUI {
    MainShop = 0,
    SuperPackSit = 1,
    GetTouristBtn = 2,
    BuffBtn = 3,
    GetCarSkin = 4,
    Revive = 5,
    AdVehicleWindow = 6,
    AdReplaceGem = 7,
    Monopoly = 8,
    DJ = 9,
    MainAddGemBtn = 10,
    PopupNoADS = 11,
    PopupSuperPack = 12,
    PopupGemPack = 13,
    BusSelect = 14,
    BusSettle = 15,
    DoubleMoney = 16,
    StaffUnlock = 17,
    VIP = 18,
    Suitcase = 19,
};

}  // namespace quindle
