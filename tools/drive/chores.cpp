/*
 * Does the park's chores by walking the avatar onto spots, tapping windows and, for a fire,
 * steering the water jet with the joystick. The order matters: rolls are fetched before the
 * cubicles are visited, and the fire's question is answered before the spraying, which insists on
 * an open FIRE_FIGHT window. Progress is read from the scene's own objects, and a step that does
 * not take effect in time ends the chore through Require. The chore command reaches the same
 * functions as the bot, and can also start the spraying alone.
 */
#include "drive/chores.h"

#include "drive/bot/window_answers.h"
#include "drive/driver.h"
#include "drive/walk.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/platform/display.h"
#include "engine/render/particle_system.h"
#include "game/businesses/fire/fire_scene.h"
#include "game/businesses/fire/fire_truck.h"
#include "game/businesses/fire/park_fire_probe.h"
#include "game/businesses/toilet/porter_worker.h"
#include "game/businesses/toilet/toilet_apartment.h"
#include "game/businesses/toilet/toilet_paper.h"
#include "game/businesses/toilet/toilet_rides.h"
#include "game/businesses/toilet/toilet_seator.h"

namespace quindle::drive {
namespace {

// Game seconds for each wait on its own: both waits in FetchRolls and every flame get the full
// time.
constexpr float kPatience = 20;
// From the toilet's middle, and from a cubicle's door.
const Vec3 kToiletForecourt(0.5f, 0, -7), kCubicleMat(0, 0, -1.3f);

// Both are in the local space of the fire's entry point. They lie about 1.9 apart, more than the
// distance of 1 within which PutOutFire steps aside first.
const Vec3 kTruckSpot(0, 0, 3), kBesideTruckSpot(-1.8f, 0, 3.5f);
// A share of the picture, clear of the fight's buttons.
const Vec2 kThumbRest(0.5f, 0.6f);
// Pulling right to the rim would drag the stick's base along.
constexpr float kFullPull = 0.99f;
constexpr float kAimGain = 0.3f, kFlameMiddle = 0.7f;
constexpr int kFramesToSettle = 75;

// An avatar without a PorterWorker counts as carrying none, so FetchRolls can keep polling until
// the trolley has handed some over.
int RollsCarried() {
    const auto* porter = ParkPlayerCenter::inst()->worker()->Get<PorterWorker>();
    return porter ? porter->itemCnt() : 0;
}

void FetchRolls(const ToiletRides& toilet) {
    // A new toilet's fittings pop in one after another.
    Require(StepUntil([&] { return toilet.tfUtilityRoom()->IsActive(); }, kPatience), "the toilet has no trolley");
    WalkTo(toilet.tfUtilityRoom()->Get<ToiletUtilityRoom>()->enterSit()->Position());
    Require(StepUntil([] { return RollsCarried() > 0; }, kPatience), "the trolley gave no rolls");
}

// The way to point the jet, which is above the flame by as much as the water falls.
Vec3 AimFor(const ParticleSystem& jet, const ParkFireProbe& flame) {
    const Vec3 way = flame.Position() + kUp * kFlameMiddle - jet.Position();
    // The flight time is taken along the straight line at the jet's lowest speed. For a flame 10
    // away, with speed 20 and gravity 10, it is 0.5, and the aim is raised by 10 * 0.25 / 2 =
    // 1.25.
    const float flight = Length(way) / jet.speed.min;
    return glm::normalize(way + kUp * (jet.gravity * flight * flight / 2));
}

void SprayEveryFlame() {
    Require(FireIsBurning() && IsWindowOpen("FIRE_FIGHT"), "the player is not at the fire truck");
    const auto& jet = *FireTruck::inst()->object()->GetInChildren<ParkWaterColumn>()->object()->Get<ParticleSystem>();
    const Vec2 thumb = kThumbRest * Vec2(Display::width(), Display::height());
    Input::Press(thumb);
    Step();
    // Kept from flame to flame, so aiming at the next one starts from where the stick already is.
    Vec2 pull(0);
    const auto douse = [&](const ParkFireProbe* flame) {
        // StepUntil calls this before each frame, so the test for a dead flame is also what
        // steers.
        const auto aimUntilOut = [&] {
            const Vec3 miss = AimFor(jet, *flame) - jet.object()->Forward();
            pull += Vec2(miss.x, -miss.y) * kAimGain;
            // Only a pull that is too long is shortened: a length of 1.98 is divided by 2 and
            // becomes 0.99, while 0.5 is divided by 1.
            pull /= std::max(glm::length(pull) / kFullPull, 1.f);
            if (const Joystick* stick = Joystick::held()) Input::MoveTo(thumb + pull * stick->radiusInPixels());
            return flame->ratio() == 0;
        };
        return StepUntil(aimUntilOut, kPatience);
    };
    // Stops at the first flame that outlasts kPatience, leaving the rest untried.
    const bool isOut = std::ranges::all_of(FireSceneProbe::curProbe()->flames(), douse);
    // The finger is lifted before the result is checked, so that a failure does not leave it
    // pressed.
    Input::Release();
    Step(kFramesToSettle);
    Require(isOut, "the water does not reach a flame");
}

Json Chore(Arguments& arguments) {
    const std::string chore = arguments.Word();
    // Surplus words are refused here, before the avatar has moved.
    arguments.End();
    if (chore == "paper") {
        BringPaper();
    } else if (chore == "fire") {
        PutOutFire();
    } else if (chore == "spray") {
        // Unlike "fire", this neither walks nor answers windows, so the player must already be at
        // the truck.
        SprayEveryFlame();
    } else {
        throw CommandError("no chore \"{}\"", chore);
    }
    return State();
}
DRIVER_COMMAND("chore", Chore);

}  // namespace

bool ToiletNeedsPaper() {
    return ToiletRides::inst() && ToiletRides::inst()->toiletNeedPaperCnt() > 0;
}

void BringPaper() {
    const ToiletRides* toilet = ToiletRides::inst();
    Require(toilet && toilet->object()->IsActive(), "the toilet is not open");
    FetchRolls(*toilet);
    // The cast is to a reference, so a seator of another type throws instead of giving null.
    for (const ToiletApartment* cubicle : dynamic_cast<ToiletSeator&>(*toilet->seator()).activeToilets()) {
        if (!cubicle->paperEnough()) WalkTo(cubicle->enterPos() + kCubicleMat);
    }
    WalkTo(toilet->Position() + kToiletForecourt);
}

bool FireIsBurning() {
    const FireSceneProbe* scene = FireSceneProbe::curProbe();
    return scene && scene->object()->IsActive();
}

void PutOutFire() {
    Require(FireIsBurning(), "nothing burns");
    // If the question is already up, walking would only risk closing it.
    if (!IsWindowOpen("FIRE_ASK")) {
        // The spot asks only as it is stepped on.
        const Vec3 spot = FireSceneProbe::CurPosEnter()->ToWorld(kTruckSpot);
        if (Distance(ParkPlayerCenter::inst()->PosPlayer(), spot) < 1)
            WalkTo(FireSceneProbe::CurPosEnter()->ToWorld(kBesideTruckSpot));
        WalkTo(spot);
    }
    Step(kFramesToSettle);
    // The tap must come before SprayEveryFlame, and the frames on either side give the windows
    // time to change.
    Require(TapIfShown("FIRE_ASK/btnDIY"), "the fire's spot asked nothing");
    Step(kFramesToSettle);
    SprayEveryFlame();
    // A fire that went out with nobody at the truck has no reward.
    if (!TapIfShown("FIRE_FIGHT/btnNoThanks")) TapIfShown("FIRE_FIGHT/btnExit");
    Step(kFramesToSettle);
}

}  // namespace quindle::drive
