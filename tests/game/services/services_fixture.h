// The services as the boot scene starts them, on the offline stand-ins, without the rest of the game.
#pragma once

#include "engine/platform/device.h"
#include "engine/storage/data_folder.h"
#include "foundation/saved/game_model.h"
#include "game/services/shop/iap_center.h"
#include "game/services/third_init.h"
#include "game/state/ad_global_buffer.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"
#include "sdk/offline/event_journal.h"
#include "sdk/offline/offline_screen.h"
#include "sdk/third_sdk.h"
#include "support/test_world.h"
#include "toolkit/node_paths.h"

namespace quindle {

// Being an Object, the fixture can be passed as the owner of the callbacks and listeners that
// tests register.
class Services : public ::testing::Test, public Object {
protected:
    void Start(int level, std::string_view settings = "{}") {
        DataFolder::SetSettings(Json::Parse(settings));
        Device::OverrideCountry("US");
        // Added before Spawn and the Init calls, so that events recorded while the services come
        // up are kept too.
        EventJournal::OnRecorded().Add(this, [this](const Json& event) { events.push_back(event); });
        Spawn(R"({"Core": {}, "ZenkExectionQueue": {}, "ThirdInit": {}, "AdAgent": {}})");
        GameModel::inst()->Init();
        BusParkModel::inst()->Init();
        AdGlobalBuffer::inst()->Init();
        // Set after the models are initialised and before ThirdInit, so the services start up at
        // the requested level.
        BusParkGlobal::SetGameLv(level);
        ThirdInit::inst()->Init();
        shop.StartStore();
        // Tests that measure intervals from the start have to count this second.
        RunSeconds(1);
    }

    static std::string Screen() { return OfflineScreen::OpenNames().empty() ? "" : OfflineScreen::OpenNames().back(); }

    static void Click(ui::Node* button) {
        // ASSERT_TRUE leaves only this function: after a missing button the calling test goes on,
        // without the half second below.
        ASSERT_TRUE(button);
        ui::TouchEvent touch{button->globalCenter(), button, button};
        button->onClick(touch);
        RunSeconds(0.5f);
    }
    static void Click(std::string_view path) { Click(ui::FindShownNode(path)); }

    static void WatchVideo() {
        RunSeconds(5.1f);
        Click("@rewarded/btnAccept");
    }

    static void Buy(const std::string& productId) {
        // Goes straight to the SDK, so no shop window has to be open; the offline purchase dialog
        // is then accepted.
        ThirdSDK::inst()->DoIapPurchase(productId);
        Click("@purchase/btnAccept");
    }

    // The parameters of each event of that name.
    Json::Items Sent(std::string_view name) const {
        Json::Items params;
        for (const Json& event : events) {
            if (event["name"].AsString() == name) params.push_back(event["params"]);
        }
        return params;
    }

    IAPCenter& shop = *IAPCenter::inst();
    Json::Items events;
};

}  // namespace quindle
