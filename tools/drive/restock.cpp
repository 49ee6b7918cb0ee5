/*
 * Restocks a store as a player would, by walking to its post, tapping through its windows and
 * swiping or carrying goods until the offer of more appears. A table ties a store to its post, its
 * two windows and the function that plays its game; the search for an empty store and the
 * restocking both read it. The ask window must be open before its button is tapped, and the game's
 * window before play starts. Waiting is done by stepping the game's frames, and failures travel as
 * CommandError.
 */
#include "drive/restock.h"

#include "drive/driver.h"
#include "drive/walk.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/scene/scene.h"
#include "game/park/rides/rides_manager.h"
#include "game/park/rides/store_rides.h"
#include "toolkit/node_paths.h"
#include "windows/window_manager.h"

namespace quindle::drive {
namespace {

constexpr int kMostSwipes = 60;
constexpr int kSwipeFrames = 14;
constexpr float kPatience = 3;
// Longer than a card takes to slide in.
constexpr int kSettleFrames = 25;
// From a post to the free ground before it.
const Vec3 kStepOff{0, 0, -1.6f};

Vec3 PlaceOf(std::string_view name) {
    for (const auto& object : Scene::Objects()) {
        if (object->name == name) return object->Position();
    }
    throw CommandError("the scene has no {}", name);
}

bool IsDone() {
    return ui::FindShownNode("btnNoThanks") != nullptr;
}

// The two ends are shares of the picture.
void Swipe(Vec2 from, Vec2 to) {
    // On a picture of 540 by 960, the pumping swipe from (0.5, 0.72) to (0.5, 0.3) runs from pixel
    // (270, 691.2) to (270, 288).
    const Vec2 picture(Display::width(), Display::height());
    Input::Press(from * picture);
    Step();
    // Starts at 1 because the press already stands at the first end; the last move, 14/14, lands
    // on the other end before the release.
    for (int frame = 1; frame <= kSwipeFrames; ++frame) {
        Input::MoveTo(Lerp(from, to, static_cast<float>(frame) / kSwipeFrames) * picture);
        Step();
    }
    Input::Release();
    Step();
}

void SwipeUntilDone(Vec2 from, Vec2 to) {
    for (int swipes = 0; swipes < kMostSwipes && !IsDone(); ++swipes) Swipe(from, to);
}

void PumpBalloons() {
    SwipeUntilDone({0.5f, 0.72f}, {0.5f, 0.3f});
}

void CutHatBoxes() {
    SwipeUntilDone({0.1f, 0.55f}, {0.9f, 0.55f});
}

void CarryCola() {
    WalkTo(PlaceOf("ColaTruckStop"));
    WalkTo(PlaceOf("ColaIntake"));
}

struct Store {
    RidesId id;
    const char* post;
    WindowId ask;
    WindowId work;
    void (*play)();
};
constexpr Store kStores[] = {
    {RidesId::BALLOON, "BalloonRestock", WindowId::BALLOON_ASK, WindowId::BALLOON_MAKE, PumpBalloons},
    {RidesId::COLA, "ColaRestock", WindowId::COLA_ASK, WindowId::COLA_MOVING, CarryCola},
    {RidesId::HAT, "HatRestock", WindowId::HAT_ASK, WindowId::HAT_MAKE, CutHatBoxes},
};

void TapWhenSettled(WindowId window, std::string_view button) {
    Step(kSettleFrames);
    const Json answer = Execute(fmt::format("tap {}/{}", ToString(window), button));
    if (!answer["error"].IsNull()) throw CommandError("{}", answer["error"].AsString());
}

void OpenAskWindow(const Store& store) {
    const auto isAsking = [&] { return WindowManager::IsOpened(store.ask); };
    const Vec3 post = PlaceOf(store.post);
    WalkTo(post);
    // WalkTo does nothing when the avatar already stands at the post, so a closed window here may
    // just mean that no step onto it was made.
    if (isAsking()) return;
    // The post asks only as it is stepped onto.
    WalkTo(post + kStepOff);
    WalkTo(post);
    Require(StepUntil(isAsking, kPatience), "the store does not ask for stock");
}

// "restock HAT", or "restock HAT offer" to stay on the offer of more that ends the game.
Json Restock(Arguments& arguments) {
    const auto store = FromJson<RidesId>(Json(arguments.Word()));
    bool staysForTheOffer = false;
    if (!arguments.empty()) {
        Require(arguments.Word() == "offer", "the only option is \"offer\"");
        staysForTheOffer = true;
    }
    arguments.End();
    RestockByHand(store, !staysForTheOffer);
    return State();
}
DRIVER_COMMAND("restock", Restock);

}  // namespace

std::optional<RidesId> FindEmptyStore() {
    for (const Store& store : kStores) {
        // The cast gives null for a ride that is missing or is no store, and such an entry is
        // skipped. The first match in table order wins: balloons, then cola, then hats.
        const auto* rides = dynamic_cast<const StoreRides*>(RidesManager::inst()->GetRides(store.id));
        if (rides && rides->outlook() && !rides->IsClosed() && !rides->hasItem4Sale()) return store.id;
    }
    return std::nullopt;
}

void RestockByHand(RidesId id, bool declinesTheOffer) {
    const Store* store = std::ranges::find(kStores, id, &Store::id);
    Require(store != std::end(kStores), "that is not a store");
    OpenAskWindow(*store);
    TapWhenSettled(store->ask, "btnDIY");
    try {
        Require(WindowManager::IsOpened(store->work), "the store's game did not open");
        store->play();
        Require(StepUntil(IsDone, kPatience), "the store's game did not end");
    } catch (const CommandError&) {
        // Leaves the game's window if it is still open, then passes the first error on. Should
        // this tap fail too, its own error replaces the first.
        if (WindowManager::IsOpened(store->work)) TapWhenSettled(store->work, "btnExit");
        throw;
    }
    if (declinesTheOffer) {
        TapWhenSettled(store->work, "btnNoThanks");
    } else {
        Step(kSettleFrames);
    }
}

}  // namespace quindle::drive
