/*
 * Plays the park one errand at a time: RunParkErrand picks a target by score, walks the avatar
 * onto it and steps the game until the effect shows or a time limit ends the wait. Buying and
 * upgrading come first, and only when neither applies does a rotating routine get its turn. An
 * errand answers false when it found nothing to do, which lets the next one try, while a slot or
 * window that does not respond throws CommandError. Targets are looked up afresh for each errand,
 * and only the position in the routine is kept between calls.
 */
#include "drive/bot/park_errands.h"

#include "drive/bot/window_answers.h"
#include "drive/chores.h"
#include "drive/driver.h"
#include "drive/restock.h"
#include "drive/walk.h"
#include "engine/physics/collider.h"
#include "game/park/avatar/park_player_center.h"
#include "game/park/bus_park_manager.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/money/money_matrix.h"
#include "game/park/posts/billboard_sit.h"
#include "game/park/rides/conductor_sits.h"
#include "game/park/rides/finite_queuer.h"
#include "game/park/rides/rides_manager.h"
#include "game/park/rides/ticket_gate.h"
#include "game/park/slots/unlock_pads.h"
#include "game/park/tourists/tourist.h"
#include "game/state/bus_park_data.h"
#include "game/state/bus_park_model.h"

namespace quindle::drive {
namespace {

// These limits are game seconds, which StepUntil counts in frames, so a slow machine does not
// shorten them.
constexpr float kLongestPayment = 6;
constexpr float kLongestShift = 25;
constexpr float kWindowPatience = 2;
constexpr float kBillsHomeIn = 1.5f;
// A walk is weighed as if it were this much longer, for the time spent at its end.
constexpr float kStopInMetres = 12;
// Upgrades are bought while one costs at most this part of the next attraction, and several at a visit.
constexpr int kUpgradesPerAttraction = 8;
// This is a reserve and not a cap: Upgrade sets out only when the wallet holds this many times the
// current price, and may then tap more or fewer times.
constexpr int kUpgradesPerVisit = 4;
// A pile is left to grow while it is less than this part of the wallet.
constexpr int kPilesPerWallet = 12;
constexpr int kFewTourists = 12;

const BigInt& Money() {
    return BusParkModel::inst()->money();
}

// The result is at least kStopInMetres, so dividing by it is fine even when the avatar stands on
// the point. Targets 3 and 8 metres away score 1/15 and 1/20, which are much closer than 1/3 and
// 1/8.
float WayTo(Vec3 point) {
    return Distance(point, ParkPlayerCenter::inst()->PosPlayer()) + kStopInMetres;
}

// The item that scores highest, if any scores above 0.
template <class Items, class Score>
auto* Best(const Items& items, Score score) {
    // The decltype only names the raw pointer type and evaluates nothing, so an empty collection
    // simply gives null.
    std::remove_cvref_t<decltype(&*items.front())> best = nullptr;
    double most = 0;
    for (const auto& item : items) {
        // On a tie the earlier item stays, and a score of 0 is how a caller rules an item out.
        if (const double value = score(*item); value > most) {
            best = &*item;
            most = value;
        }
    }
    return best;
}

bool IsStaffSlot(const SlotBase& slot) {
    return slot.objUnlocker()->GetInChildren<StaffUnlockProbe>();
}

// A post only notices the avatar as it steps on.
void StepOnto(Vec3 post) {
    constexpr float kClearOfPost = 1.8f;
    // The allowance that WayTo adds is on both sides and cancels out, so this asks whether the
    // avatar is less than 1.8 metres from the post. If so, it first walks off, since otherwise the
    // post would not notice it.
    if (WayTo(post) < kStopInMetres + kClearOfPost) WalkTo(post - kForward * kClearOfPost);
    WalkTo(post);
}

void AwaitWindow(std::string_view name) {
    if (!StepUntil([name] { return IsWindowOpen(name); }, kWindowPatience)) throw CommandError("{} did not open", name);
    Idle(0.6f);
}

SlotBase* AffordableSlot() {
    return Best(SlotBase::all(), [](const SlotBase& slot) {
        const SceneObject& pad = *slot.objUnlocker();
        return pad.IsActive() && SlotBase::CanFullPayRides(slot) ? 1 / WayTo(pad.Position()) : 0;
    });
}

bool BuySomething() {
    const SlotBase* slot = AffordableSlot();
    if (!slot) return false;
    const SceneObject& pad = *slot->objUnlocker();
    StepOnto(pad.Position());
    if (IsStaffSlot(*slot)) {
        // A staff pad takes its payment through a window. If the button is not shown, nothing is
        // paid and the wait below reports the slot.
        AwaitWindow("STAFF_UNLOCK");
        TapIfShown("STAFF_UNLOCK/btnPay");
    }
    // A suspended clock ends the wait too, so true does not prove that the pad has gone.
    const auto isOver = [&pad] { return !pad.IsActive() || Time::IsSuspended(); };
    if (!StepUntil(isOver, kLongestPayment)) {
        throw CommandError("slot {} did not open", slot->slotId());
    }
    return true;
}

// The price of the next attraction, whether or not it is for sale yet.
std::optional<BigInt> NextGoal() {
    // The first ride in the unlock order that is still locked is the goal, and none is left once
    // all are unlocked.
    for (const RidesId id : BusParkData::parkRidesUnlockSeq) {
        const int slot = RidesIdExt::ConvertToSlotId(id);
        if (!BusParkModel::inst()->HasRidesUnlocked(slot)) return SlotBase::FetchCost(slot);
    }
    return std::nullopt;
}

// What the ride's next level costs, when a thrifty player would buy it.
std::optional<BigInt> UpgradeWorthBuying(const Rides& ride) {
    if (!ride.object()->IsActive() || !ride.MoneyEnoughToUpgradeLevel()) return std::nullopt;
    // The list starts at level 1, so a ride at level 3 reads entry 2.
    const BigInt& cost = BusParkManager::inst()->GetRideUpgradeData(ride.idRides())->at(ride.RidesLv() - 1).upCostBig;
    const std::optional<BigInt> goal = NextGoal();
    // With a goal of 8000, a price of 1000 passes and 1001 does not. Without a goal any affordable
    // upgrade will do.
    return !goal || cost * kUpgradesPerAttraction <= *goal ? std::optional(cost) : std::nullopt;
}

Rides* RideOfUpgradePost(const DelayBillboardSit& post) {
    const Json fields = Fields::Of(post).Write();
    const bool isOpen = post.object()->IsActive() && post.object()->Get<Collider>()->IsEnabled();
    // The ride's id is read from the post's written fields, and only after checking that it is
    // there. A closed post or one without an id gives null.
    return isOpen && fields.Has("_ridesId") ? RidesManager::inst()->GetRides(fields["_ridesId"].AsInt()) : nullptr;
}

bool Upgrade() {
    const auto* post = Best(Scene::FindAll<DelayBillboardSit>(), [](const DelayBillboardSit& each) {
        const Rides* ride = RideOfUpgradePost(each);
        const std::optional<BigInt> cost = ride ? UpgradeWorthBuying(*ride) : std::nullopt;
        return cost && *cost * kUpgradesPerVisit <= Money() ? 1 / WayTo(each.Position()) : 0;
    });
    if (!post) return false;
    // Not null here: Best passed over posts without a ride, and no frame has run since.
    const Rides& ride = *RideOfUpgradePost(*post);
    StepOnto(post->Position());
    AwaitWindow("UPGRADE_RIDES");
    // The price and the goal are weighed again for each level, but the reserve of
    // kUpgradesPerVisit is not.
    while (UpgradeWorthBuying(ride) && !IsWindowOpen("STAR_LEVELUP")) {
        const int level = ride.RidesLv();
        TapIfShown("comUpTicket/btnUpgrade");
        Idle(0.2f);
        // A tap that raised no level would be repeated forever without this.
        if (ride.RidesLv() == level) break;
    }
    return true;
}

bool CutTickets() {
    Rides* ride = RidesManager::inst()->FetchMostCongestedRide();
    const TicketGate* gate = ride ? ride->GetMaxCongestGate() : nullptr;
    if (!gate) return false;
    const auto* post = Best(Scene::FindAll<ConductorSitBase>(), [gate](const ConductorSitBase& each) {
        return each.object()->IsActive() ? 1 / Distance(each.Position(), gate->queue()->Position()) : 0;
    });
    StepOnto(post->Position());
    Idle(1);
    // The answer is ignored on purpose of the flow: after kLongestShift the errand counts as done
    // even if people still queue.
    StepUntil([gate] { return gate->queue()->applyerCnt() == 0; }, kLongestShift);
    return true;
}

bool DoChore() {
    // Only one chore is done per call, with fire before an empty store and the toilet last.
    if (FireIsBurning()) {
        PutOutFire();
    } else if (const std::optional<RidesId> store = FindEmptyStore()) {
        RestockByHand(*store);
    } else if (ToiletNeedsPaper()) {
        BringPaper();
    } else {
        return false;
    }
    return true;
}

bool Collect() {
    const auto* pile = Best(Scene::FindAll<MoneyMatrix>(), [](const MoneyMatrix& each) {
        // With 1200 in the wallet a pile must hold at least 100. With an empty wallet each active
        // pile passes, but one of amount 0 still scores 0 and is not chosen.
        const bool isWorthIt = each.object()->IsActive() && each.amount() * kPilesPerWallet >= Money();
        return isWorthIt ? each.amount().ToDouble() / WayTo(each.Position()) : 0;
    });
    if (!pile) return false;
    StepOnto(pile->Position());
    Idle(kBillsHomeIn);
    return true;
}

}  // namespace

bool RunParkErrand() {
    if (BuySomething() || Upgrade()) return true;
    // These never run out, so they take turns.
    static std::array routine{Collect, CutTickets, Collect, DoChore, Collect, CutTickets};
    for (size_t tries = 0; tries < routine.size(); ++tries) {
        // Rotating before the call means that the next search starts after the errand that last
        // succeeded. The very first one tried is therefore CutTickets, and Collect gets every
        // other turn.
        std::ranges::rotate(routine, routine.begin() + 1);
        if (routine.front()()) return true;
    }
    return false;
}

bool IsParkBusy() {
    return Tourist::cntValuableTourist() > kFewTourists;
}

void TakeTheBus() {
    StepOnto(RidesManager::inst()->parkour()->Position());
    Require(StepUntil([] { return !GamingCenter::joinedIdle(); }, 3), "the bus did not leave");
}

}  // namespace quindle::drive
