// The least of a world in which a real bus and its passengers can be tried without booting the game.
#pragma once

#include "app/embed_ab_init.h"
#include "engine/input/input.h"
#include "foundation/packs/embed_base_hub.h"
#include "foundation/pools/object_pooler.h"
#include "game/bus_run/passengers/passenger_mover.h"
#include "support/test_world.h"

namespace quindle {

class BusYard : public ::testing::Test {
protected:
    void SetUp() override {
        EmbedABInit::Init();
        Spawn(R"({"children": [
            {"EmbedBaseHub": {"_rangeCharIdx": [1, 14], "_rangeVipCharIdx": [15, 18]}},
            {"EmbeddedAssetHub": {"anmCtrlPassenger": "animations/people/passenger"}},
            {"template": "templates/physics/layers"},
            {"template": "templates/bus_run/emoji_player"},
            {"PassengerCfg": {"rangeVelocity": [14, 12, 17], "infoForce": [48, 72, 60]},
             "ExpressGlobal": {"forceThrowPack": [4, 1, 2]}, "StarManager": {}, "DefenseManager": {"checkInterval": 0.1}},
            {"ObjectPooler": [{"tag": "Puppet_Char"}, {"tag": "Passenger", "prefab": "templates/bus_run/passenger"},
                              {"tag": "Shield", "prefab": "templates/bus_run/shield"}]},
            {"layer": 20, "at": [0, -0.5, 0], "BoxCollider": {"size": [40, 1, 4000]}}]})");
        Load("base_mats");
    }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    static void Load(const std::string& pack) {
        EmbedBaseHub::inst()->BackgroundLoadPack(pack);
        RunFrames(20);
    }
    // It stands at the origin, facing +z.
    static SceneObject* Vehicle(const std::string& pack) {
        Load(pack);
        SceneObject* vehicle = EmbedBaseHub::inst()->FetchAssetInCache<Template>(pack, "0")->Instantiate();
        RunFrames(2);
        return vehicle;
    }
    // They run to the bus from beside it and sit down.
    static void Board(int count) {
        for (int i = 0; i < count; ++i) {
            ObjectPooler::inst()->PopFromPool("Passenger", {6, 0, 0}, Quat())->Get<PassengerMover>()->TryCatchBus();
        }
        RunSeconds(1.5f);
    }
    static int Count(PassengerState state) {
        return std::ranges::count(PassengerMover::all(), state, [](PassengerMover* each) { return each->state(); });
    }
    static void Hold(float seconds) {
        Input::Press({10, 10});
        RunSeconds(seconds);
    }
    static void LetGo(float seconds) {
        Input::Release();
        RunSeconds(seconds);
    }
    // A trigger with that tag, right where the point is.
    static SceneObject* Put(std::string_view tag, Vec3 at) {
        return Spawn(fmt::format(R"({{"tag": "{}", "at": {}, "BoxCollider": {{"size": 2, "trigger": true}}}})", tag,
                                 ToJson(at + kUp).Dump()));
    }
};

}  // namespace quindle
