/*
 * Checks the timed buffs: how they are restored from a save, how they change the ticket profit and
 * which of them are offered at a level. Preferences or the buffer's own Save supply the stored
 * state, Init reads it, and virtual time lets a buff run out.
 */
#include "game/state/ad_global_buffer.h"

#include "engine/storage/prefs.h"
#include "foundation/base/msg_type.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"
#include "game/state/state_hooks.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;

TEST(AdGlobalBuffer, ProfitResumesFromTheSaveAndEndsOnce) {
    // Holds a negative duration, which must load as 0, and a text under "perfitSuperPack", which
    // must not stop the other values from loading.
    Prefs::SetString("global_buffer",
                     R"({"durProfit": 2, "durExciting": -4, "durSegway": 300, "perfitSuperPack": "x"})");
    std::vector<bool> heard;
    MsgType::PROFIT_CHANGE.Add(nullptr, [&](bool on) { heard.push_back(on); });
    AdGlobalBuffer* buffs = AdGlobalBuffer::inst();
    buffs->Init();
    EXPECT_EQ(AdGlobalBuffer::CalculateProfit4Ticket(10), 13);
    EXPECT_EQ(buffs->durExciting(), 0);
    EXPECT_TRUE(BusParkModel::inst()->VehicleUnlocked(ParkVehicleId::BALANCE_CAR));

    RunSeconds(4);
    EXPECT_EQ(AdGlobalBuffer::CalculateProfit4Ticket(10), 10);
    EXPECT_EQ(buffs->durSegway(), 300);
    buffs->AddProfit();
    buffs->AddProfit();
    EXPECT_EQ(buffs->ratioProfit(), 2);
    // Resuming the saved buff is not announced, although the listener was added before Init. The
    // single false is its end, and each AddProfit announces true, even while the buff is running.
    EXPECT_THAT(heard, ElementsAre(false, true, true));
}

TEST(AdGlobalBuffer, TheSuperPackLastsThroughASegwayVideoAndALaunch) {
    AdGlobalBuffer::inst()->Init();
    AdGlobalBuffer::inst()->BuySuperPack();
    AdGlobalBuffer::inst()->AddSegway();
    AdGlobalBuffer::inst()->AddProfit();
    AdGlobalBuffer::inst()->Save();
    AdGlobalBuffer again;
    again.Init();
    EXPECT_TRUE(again.hadBuySuperPack());
    // The profit buff alone would give about 9, as 7 * 1.3 is 9.1, so 16 shows that the pack still
    // counts.
    EXPECT_EQ(AdGlobalBuffer::CalculateProfit4Ticket(7), 16);
}

TEST(AdGlobalBuffer, RotatesThroughWhatTheLevelAllows) {
    using enum GLOBAL_BUFF;
    StateHooks::ownsNoAds = [] { return true; };
    const auto offersAt = [](int level) {
        BusParkGlobal::SetGameLv(level);
        std::set<GLOBAL_BUFF> offers;
        // Four updates are just enough for the four offers of level 5, so no offer may repeat
        // before the others have had their turn. The set sorts them by enum value, which gives the
        // order expected below.
        for (int i = 0; i < 4; ++i) {
            AdGlobalBuffer::inst()->UpdateBuff4Show();
            offers.insert(AdGlobalBuffer::inst()->curRdmBuff());
        }
        return offers;
    };
    EXPECT_THAT(offersAt(2), ElementsAre(NONE));
    EXPECT_THAT(offersAt(3), ElementsAre(PROFIT, EXCITING));
    EXPECT_THAT(offersAt(5), ElementsAre(PROFIT, EXCITING, TOURIST, MONEY));
    StateHooks::valuableTouristCount = [] { return 21; };
    EXPECT_THAT(offersAt(5), ElementsAre(PROFIT, EXCITING, MONEY));
}

}  // namespace
}  // namespace quindle
