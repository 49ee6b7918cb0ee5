// The changes of mode, frame by frame: a frame shows the bus run's world with the run's screens, or the park's with
// the park's, and never a mix, such as the park under the run's screen or the bus under the park's.
#include "play/park.h"
#include "play/saves.h"

namespace quindle {
namespace {

// The camera films the bus run when it is this near a bus; the park has none.
constexpr float kNearTheBus = 60;
// Frames watched after the change has been made, longer than any window's show or hide.
constexpr int kFramesAfter = 30;
constexpr float kLongestChange = 10;

// The screens that belong to each mode.
const std::set<std::string, std::less<>> kRunScreens = {"MAIN", "SETTLE", "FAIL", "BUS_SELECT"};
const std::set<std::string, std::less<>> kParkScreens = {"IDLE_MAIN", "MORE_TOURIST_ASK"};

Vec3 ToVec3(const Json& position) {
    return {position[0].AsFloat(), position[1].AsFloat(), position[2].AsFloat()};
}

// What the present frame shows, as "frame N: <world> under <screens>", or nothing when it shows one mode alone.
std::string Mixed(Game& game, const Json& state) {
    const Vec3 eye = ToVec3(game.Find("CameraDirector").at(0)["position"]);
    const bool filmsTheRun = std::ranges::any_of(game.Find("AirplaneController"), [&](const Json& bus) {
        return bus["active"].AsBool() && Distance(eye, ToVec3(bus["position"])) < kNearTheBus;
    });
    std::set<std::string> others;
    const Json listing = game.Do("ui");
    for (const Json& node : listing["nodes"].items()) {
        const std::string screen = node["path"].AsString().substr(0, node["path"].AsString().find('/'));
        if ((filmsTheRun ? kParkScreens : kRunScreens).contains(screen)) others.insert(screen);
    }
    if (others.empty()) return "";
    return fmt::format("frame {}: the {} under {}", state["frame"].AsInt(), filmsTheRun ? "run" : "park",
                       fmt::join(others, ", "));
}

// Steps frame by frame until the state shows the change made, and on for a while; expects no mixed frame.
void WatchTheChange(Game& game, std::string_view mode, std::string_view camera) {
    Json state = game.State();
    std::vector<std::string> mixed;
    int after = 0;
    for (int frame = 0; after < kFramesAfter; ++frame, state = game.Do("step 1")) {
        ASSERT_LT(frame * Time::kDefaultDelta, kLongestChange) << "no change to " << mode << ": " << state.Dump();
        if (state["mode"] == mode && state["camera"] == camera) ++after;
        if (std::string mix = Mixed(game, state); !mix.empty()) mixed.push_back(std::move(mix));
    }
    EXPECT_THAT(mixed, ::testing::IsEmpty()) << "on the way to " << mode;
}

void WinAndTakeTheStarsToThePark(Game& game) {
    game.Do("play level");
    game.WaitUntil([&](const Json&) { return !game.Node("SETTLE/btnPark").IsNull(); }, 5);
    game.Do("tap SETTLE/btnPark");
}

void TakeTheBusAtTheStop(Game& game) {
    game.Do("walk {}", park::kBusStop);
}

// Its button closes it and leaves at the same time, so it is still on its way out as the run begins.
void AcceptTheInvitation(Game& game) {
    game.Do("open MORE_TOURIST_ASK");
    game.Wait(1);
    game.Do("tap MORE_TOURIST_ASK/btnPay");
}

TEST(ModeChange, NoFrameShowsOneModesWorldUnderTheOthersScreens) {
    Game game;
    park::SkipTutorial(game);
    game.Boot();
    for (const auto leave : {TakeTheBusAtTheStop, AcceptTheInvitation}) {
        WinAndTakeTheStarsToThePark(game);
        WatchTheChange(game, "IDLE", "IDLE");
        game.Wait(2);
        leave(game);
        WatchTheChange(game, "BUS", "BUS");
    }
    ExpectNoErrors(game);
}

}  // namespace
}  // namespace quindle
