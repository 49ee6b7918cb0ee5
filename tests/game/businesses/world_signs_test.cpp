// The businesses' widgets in the world: the countdown rings and the billboards.
#include "game/businesses/balloon/balloon_store.h"
#include "game/businesses/offers/cross_game_billboard_manager.h"
#include "game/businesses/toilet/toilet_apartment.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"
#include "support/test_world.h"
#include "toolkit/package.h"

namespace quindle {
namespace {

class WorldSigns : public ::testing::Test {
protected:
    void SetUp() override {
        // The widgets are looked up by package and component name, so the package has to be there
        // before any probe is spawned.
        ui::Package::Add("UI/ParkScene");
        Spawn(R"({"Core": {}, "WorldPanel": {}, "ParkWorldUIStage": {}})");
        BusParkModel::inst()->Init();
    }
    // Since logged errors fail the test, a missing widget has to be passed over without an error.
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    // The name picks the component to spawn and the type picks the one to fetch, so the two must
    // agree. The short run gives the probe time to build its widget before a test asks for ui().
    template <class Probe>
    static Probe* SpawnRing(std::string_view probeClass) {
        SceneObject* ring = Spawn(
            fmt::format(R"({{"{}": {{"packageName": "ParkScene", "componentName": "ToiletTimeCom"}}}})", probeClass));
        RunSeconds(0.1f);
        return ring->Get<Probe>();
    }
};

TEST_F(WorldSigns, TheBalloonRingHidesWithoutATimeAndOtherwiseCountsToTwoBalloons) {
    auto* probe = SpawnRing<AutoBalloonTimerUIProbe>("AutoBalloonTimerUIProbe");
    const auto balloons = [] { return BusParkModel::inst()->cntBalloonNormal(); };
    // Later counts are compared with this one, so the test does not depend on how many balloons
    // the model starts with.
    const int before = balloons();
    ASSERT_TRUE(probe->ui());
    EXPECT_FALSE(probe->ui()->visible());

    probe->Delay2Generate(2);
    RunSeconds(1);
    EXPECT_TRUE(probe->ui()->visible());
    // After 3.2 seconds in all the ring has run out, hidden itself and delivered exactly two
    // balloons.
    RunSeconds(2.2f);
    EXPECT_FALSE(probe->ui()->visible());
    EXPECT_EQ(balloons(), before + 2);

    probe->Delay2Generate(2);
    // Stopping drops the pending balloons for good: four seconds, longer than the whole first
    // round, add none.
    probe->StopTicker();
    RunSeconds(4);
    EXPECT_EQ(balloons(), before + 2);
}

TEST_F(WorldSigns, TheCubicleRingHidesForAVisitOfNoTime) {
    auto* probe = SpawnRing<ToiletTimerUIProbe>("ToiletTimerUIProbe");
    ASSERT_TRUE(probe->ui());
    probe->JoinToilet(3);
    EXPECT_TRUE(probe->ui()->visible());
    // The ring is still showing the visit of 3, so a visit of 0 must actively hide it and not just
    // skip showing it.
    probe->JoinToilet(0);
    EXPECT_FALSE(probe->ui()->visible());
}

TEST_F(WorldSigns, BillboardsWithoutTheirWidgetAreSkipped) {
    BusParkGlobal::SetGameType(GameType::IDLE);
    // "Other" carries a toilet ring where a billboard widget is wanted. Beside "Poster" it must
    // not keep the game index from moving to 1; alone, it leaves nothing to change and the index
    // stays 0. Each call reads the manager of its own park.
    const auto gameAfterOneChange = [](const char* billboards) {
        SceneObject* park = Spawn(fmt::format(R"({{"CrossGameBillboardManager": {{"_lstBillboards": {}}}, "children": [
          {{"name": "Other", "ZenkWorldUIProbe": {{"packageName": "ParkScene", "componentName": "ToiletTimeCom"}}}},
          {{"name": "Poster", "ZenkWorldUIProbe": {{"packageName": "ParkScene", "componentName": "CrossGameBillboardCom"}}}}]}})",
                                              billboards));
        // Sixteen seconds are enough for one change of game but not for a second.
        RunSeconds(16);
        return park->Get<CrossGameBillboardManager>()->curGameIdx();
    };
    EXPECT_EQ(gameAfterOneChange(R"(["Other", "Poster"])"), 1);
    EXPECT_EQ(gameAfterOneChange(R"(["Other"])"), 0);
}

}  // namespace
}  // namespace quindle
