#include "drive/chores.h"

#include "drive/driver.h"
#include "drive/walk.h"
#include "game/businesses/toilet/porter_worker.h"
#include "game/businesses/toilet/toilet_apartment.h"
#include "game/businesses/toilet/toilet_paper.h"
#include "game/businesses/toilet/toilet_rides.h"
#include "game/businesses/toilet/toilet_seator.h"

namespace quindle::drive {
namespace {

constexpr float kPatience = 20;
// From the toilet's middle, and from a cubicle's door.
const Vec3 kToiletForecourt(0.5f, 0, -7), kCubicleMat(0, 0, -1.3f);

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

Json Chore(Arguments& arguments) {
    const std::string chore = arguments.Word();
    arguments.End();
    if (chore == "paper") {
        BringPaper();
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
    for (const ToiletApartment* cubicle : dynamic_cast<ToiletSeator&>(*toilet->seator()).activeToilets()) {
        if (!cubicle->paperEnough()) WalkTo(cubicle->enterPos() + kCubicleMat);
    }
    WalkTo(toilet->Position() + kToiletForecourt);
}

}  // namespace quindle::drive
