/*
 * Takes passengers through a state machine and keeps a static list of the enabled ones, on which
 * the group calls work. FREE becomes TRACK when the bus calls, ABOARD at the door and SIT at the
 * seat, while UNBOARD, MISS, DIE and EXPLODE lead away from the bus. GlobalUpdate steps the list:
 * the state gives a target and a speed, and the RigidChaser does the moving. Riders thrown out by
 * a crash also wait in a second list, until Revive seats them in the new bus or CleanRelive pools
 * them.
 */
#include "game/bus_run/passengers/passenger_mover.h"

#include "engine/core/random.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/motion/rigid_chaser.h"
#include "foundation/pools/object_pooler.h"
#include "foundation/pools/object_pooler_tags.h"
#include "foundation/sound/vibrate_util.h"
#include "game/bus_run/bus/bus.h"
#include "game/bus_run/emoji/emoji_player.h"
#include "game/bus_run/passengers/check_in_sound_probe.h"
#include "game/bus_run/passengers/passenger_cfg.h"
#include "game/bus_run/puppets/puppet_passenger.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

using enum PassengerState;

constexpr float kRecycleDelay = 3;
constexpr float kSeatedDistance = 0.01f;
constexpr float kWalkBackSpeed = 2;
constexpr float kJumpDownSpeed = 5;
constexpr float kWalkAwayDistance = 10;
constexpr float kShakeOutRise = 0.7f;
// A runner this nearly in line with the door goes across to it.
constexpr float kInLineWithDoor = -0.1f;

}  // namespace

REGISTER_COMPONENT(PassengerMover);

std::vector<Ref<PassengerMover>> PassengerMover::_lstAllPassengers;
std::vector<Ref<PassengerMover>> PassengerMover::_lstWait4Relive;

void PassengerMover::GlobalUpdate() {
    Bus* bus = Bus::inst();
    if (!bus) return;
    // Step must not disable a passenger, because OnDisable erases from the list that is being
    // walked here.
    for (PassengerMover* passenger : _lstAllPassengers) {
        if (passenger) passenger->Step(*bus);
    }
}

void PassengerMover::CleanAll() {
    // Both lists are emptied before anyone is recycled, since OnDisable erases from them and would
    // upset a walk over the same list.
    const auto passengers = std::exchange(_lstAllPassengers, {});
    _lstWait4Relive.clear();
    for (auto each = passengers.rbegin(); each != passengers.rend(); ++each) {
        if (*each) (*each)->RecycleSelf();
    }
}

std::vector<PassengerMover*> PassengerMover::PassengersInBus() {
    std::vector<PassengerMover*> riders;
    for (PassengerMover* passenger : _lstAllPassengers) {
        if (passenger && passenger->InBus()) riders.push_back(passenger);
    }
    return riders;
}

// The answer is about the time before the call: it is false when riders were let off just now, and
// true when the bus was already empty.
bool PassengerMover::Unaboard() {
    const auto riders = PassengersInBus();
    for (PassengerMover* rider : riders) rider->OnUnboard();
    return riders.empty();
}

// With -1 everybody gets off. Otherwise those nearest the middle of the bus go first: of riders at
// a local z of -3, 0.5 and 1, a count of 2 lets off the last two. Passengers outside the bus are
// passed over and not counted.
void PassengerMover::Unaboard(int cnt2Unaboard) {
    if (cnt2Unaboard == -1) {
        cnt2Unaboard = static_cast<int>(_lstAllPassengers.size());
    } else {
        SortPassenger();
    }
    int count = 0;
    for (PassengerMover* passenger : _lstAllPassengers) {
        if (passenger && passenger->InBus()) {
            passenger->OnUnboard();
            ++count;
        }
        if (count >= cnt2Unaboard) break;
    }
}

bool PassengerMover::HasPassengerUnaboard() {
    return std::ranges::any_of(_lstAllPassengers, [](PassengerMover* each) { return each && each->_state == UNBOARD; });
}

void PassengerMover::OnExplode() {
    for (PassengerMover* rider : PassengersInBus()) rider->OnCrash();
}

void PassengerMover::ShakeOutOnce() {
    const auto riders = PassengersInBus();
    if (riders.empty()) return;
    PassengerMover* unlucky = riders[Random::Index(riders.size())];
    unlucky->ShakeOut();
    if (EmojiPlayer* emojis = EmojiPlayer::inst()) emojis->PlayEmojiInBus(unlucky->Position(), Bus::inst()->object());
    VibrateUtil::Play();
}

bool PassengerMover::HasRevive() {
    return std::ranges::any_of(_lstWait4Relive, [](PassengerMover* each) { return each != nullptr; });
}

void PassengerMover::Revive() {
    Bus* bus = Bus::inst();
    // Returning before the list is emptied leaves the passengers waiting for a later call, when
    // there is a bus.
    if (!bus) return;
    for (PassengerMover* passenger : std::exchange(_lstWait4Relive, {})) {
        if (passenger) passenger->Recover(*bus);
    }
}

void PassengerMover::CleanRelive() {
    const auto waiting = std::exchange(_lstWait4Relive, {});
    for (auto each = waiting.rbegin(); each != waiting.rend(); ++each) {
        if (*each) (*each)->RecycleSelf();
    }
}

void PassengerMover::SortPassenger() {
    // The comparison below dereferences both sides, so empty references have to go first.
    std::erase_if(_lstAllPassengers, [](PassengerMover* each) { return !each; });
    std::ranges::sort(_lstAllPassengers, [](PassengerMover* a, PassengerMover* b) {
        return SortInMiddle(*a->object(), *b->object()) < 0;
    });
}

// Compares distances from the middle along z, whichever the side, so -3 and 3 are equal.
int PassengerMover::SortInMiddle(const SceneObject& a, const SceneObject& b) {
    const float first = std::abs(a.LocalPosition().z), second = std::abs(b.LocalPosition().z);
    return (first > second) - (first < second);
}

// The sign tells on which side of fwd the target lies. With fwd along z, targetDir along x and up
// along y it gives 1, with targetDir along -x it gives -1, and in line it gives 0.
float PassengerMover::AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    return glm::dot(up, glm::cross(fwd, targetDir));
}

void PassengerMover::InBusInertiaSimulate(Quat rotation) {
    for (PassengerMover* passenger : _lstAllPassengers) {
        if (passenger) passenger->SimulateInertiaFacing(rotation);
    }
}

void PassengerMover::Describe(Fields& fields) {
    ZenkTagger::Describe(fields);
    FIELDS(_state, _idxSit);
}

// Passengers are pooled, so this begins each new life. The mover has to be fetched before
// ChangeState, which uses it.
void PassengerMover::OnEnable() {
    AddSole(_lstAllPassengers, this);
    _mover = object()->Get<RigidChaser>();
    ChangeState(FREE);
    _mover->Recover();
    _mover->FixFacing2 = {this, &PassengerMover::FixFacing2};
    // A passenger who misses the bus walks back to this spot.
    _posOrignal = Position();
}

void PassengerMover::OnDisable() {
    // A timer left running could send the passenger back to the pool in the middle of its next
    // life.
    ui::Timers::inst()->Remove({this, &PassengerMover::RecycleSelf});
    std::erase(_lstAllPassengers, this);
    std::erase(_lstWait4Relive, this);
}

float PassengerMover::velocity() const {
    return _mover->curVelocity();
}

// Applies the layer, pinning and physics that belong to a state, so _state should not be set
// directly. Whether the change is allowed is for the caller to check. EXPLODE and MISS keep the
// layer of the state before.
void PassengerMover::ChangeState(PassengerState state) {
    _state = state;
    _mover->isPin2Pos = state == SIT;
    switch (state) {
        case FREE:
        case TRACK:
        case UNBOARD:
        case DIE:
            object()->layer = ZenkLayers::UNABOARD;
            break;
        case ABOARD:
            object()->layer = ZenkLayers::ABOARD;
            _mover->UseKinematic(true);
            break;
        case SIT:
            object()->layer = ZenkLayers::ABOARD;
            _mover->desiredVelocity = 0;
            break;
        case EXPLODE:
            _mover->GiveUp();
            break;
        case MISS:
            _mover->UseKinematic(true);
            break;
    }
}

void PassengerMover::Step(Bus& bus) {
    UpdateTarget(bus);
    UpdateSpeed();
    _mover->UpdateChase();
    // The way to the gate is long: jump down from the seat first, instead of gliding there.
    if (_state == UNBOARD) {
        // Starting from 0, MoveTowards yields this frame's share of the height still to go: from
        // 1.2 above the gate, frames of 0.1 seconds give steps of 0.5, 0.5 and 0.2 down.
        AddY(object(), MoveTowards(0, bus.posGetoff().y - Position().y, kJumpDownSpeed * Time::Delta()));
    }
}

// Runs each frame because the door, the seats and the gate move with the bus. FREE and EXPLODE
// have nothing to chase.
void PassengerMover::UpdateTarget(Bus& bus) {
    switch (_state) {
        case TRACK:
            return _mover->UpdatePos(bus.posDoor());
        case ABOARD:
            return _mover->UpdatePos(bus.FetchSitPos(_idxSit));
        case SIT: {
            const Pose seat = bus.FetchSit(_idxSit);
            object()->SetRotation(seat.rotation);
            return _mover->UpdatePos(seat.position);
        }
        case UNBOARD:
            return _mover->UpdatePos(bus.posGetoff());
        case DIE:
            return _mover->UpdatePos(Position() + object()->Forward() * kWalkAwayDistance);
        case MISS:
            return _mover->UpdatePos(_posOrignal);
        case FREE:
        case EXPLODE:
            return;
    }
}

void PassengerMover::UpdateSpeed() {
    if (_state == TRACK || _state == UNBOARD) {
        const Vec3 range = PassengerCfg::inst()->rangeVelocity;
        // With a rangeVelocity of (10, 2, 6), a passenger 5 away aims for a speed of 4 and slows
        // down on the way in.
        _mover->desiredVelocity = Lerp(range.y, range.z, _mover->distance() / range.x);
    } else if (_state == ABOARD) {
        // While ABOARD the speed is left as it was at the door, until SIT sets it to 0 and pins
        // the passenger.
        if (_mover->distance() < kSeatedDistance) ChangeState(SIT);
    } else {
        _mover->desiredVelocity = _state == MISS ? kWalkBackSpeed : 0;
    }
}

// The mover asks this through the callback set in OnEnable, and false leaves its own facing alone.
// Height is taken out of the direction first, so the result is the sine of the angle between the
// bus's forward and the way to the door. Straight ahead gives 0, which is above the limit and
// turns the passenger along the bus's right.
bool PassengerMover::FixFacing2(Vec3& facing2) const {
    const Bus* bus = Bus::inst();
    if (_state != TRACK || !bus) return false;
    const Vec3 toDoor = Normalized((bus->posDoor() - Position()) * Vec3(1, 0, 1));
    if (AngleDir(bus->object()->Forward(), toDoor, kUp) <= kInLineWithDoor) return false;
    facing2 = bus->object()->Right();
    return true;
}

void PassengerMover::TryCatchBus() {
    // Passengers already running, seated or walking back are not called a second time.
    if (_state == FREE) ChangeState(TRACK);
}

// The door works both ways and needs a bus. A passenger getting off is merely counted here and
// stays UNBOARD, so HasPassengerUnaboard still finds it.
void PassengerMover::OnGetDoor() {
    Bus& bus = *Bus::inst();
    if (_state == TRACK) {
        OnAboard(bus.ApplySit(), bus.object());
        bus.OneAboard();
    } else if (_state == UNBOARD) {
        bus.OneUnaboard();
    }
}

void PassengerMover::OnAboard(int sitIdx, SceneObject* tlHolder) {
    ChangeState(ABOARD);
    _idxSit = sitIdx;
    // As a child of the bus the rider is carried along, and its local z is what SortInMiddle
    // measures.
    object()->SetParent(tlHolder);
    VibrateUtil::Play();
    if (CheckInSoundProbe* sound = CheckInSoundProbe::inst()) sound->Play();
}

void PassengerMover::OnUnboard() {
    ChangeState(UNBOARD);
    object()->SetParent(nullptr);
}

// Turns a runner back and has it pooled after 3 seconds. The answer is true for anyone outside the
// bus, including those who did not run.
bool PassengerMover::MissingBus() {
    if (_state == TRACK) {
        ChangeState(MISS);
        DelayRecycleSelf(kRecycleDelay);
    }
    return !InBus();
}

void PassengerMover::OnCrash() {
    ChangeState(EXPLODE);
    // The wreck is destroyed together with its children, so the rider has to leave it to be there
    // for a revive. _idxSit is kept, and Recover uses it.
    object()->SetParent(nullptr);
    object()->Get<PuppetPassenger>()->OnCrashed();
    AddSole(_lstWait4Relive, this);
}

// Unlike OnCrash this is for good: the rider does not join the waiting list, so Revive cannot
// bring it back.
void PassengerMover::ShakeOut() {
    ChangeState(EXPLODE);
    object()->SetParent(nullptr);
    // A rise of 0.7 on a forward of 1 throws the rider about 35 degrees above the bus's heading.
    object()->Get<PuppetPassenger>()->OnShakeOut(Normalized(Bus::inst()->object()->Forward() + kUp * kShakeOutRise));
    DelayRecycleSelf(kRecycleDelay);
}

// Puts the rider back on the seat number it had before the crash, without asking the new bus for
// another.
void PassengerMover::Recover(Bus& bus) {
    object()->Get<PuppetPassenger>()->Recover();
    object()->SetPosition(bus.FetchSitPos(_idxSit));
    object()->SetParent(bus.object());
    _mover->Recover();
    ChangeState(SIT);
    bus.OneAboard();
    if (EmojiPlayer* emojis = EmojiPlayer::inst()) emojis->PlayHeal(Position());
}

void PassengerMover::Free2Die() {
    ChangeState(DIE);
    RecycleSelf();
}

void PassengerMover::DelayRecycleSelf(float delay) {
    // OnDisable removes this timer by the same object and method.
    ui::Timers::inst()->Add(delay, 1, {this, &PassengerMover::RecycleSelf});
}

void PassengerMover::RecycleSelf() {
    if (ObjectPooler* pooler = ObjectPooler::inst()) pooler->PutBack2Pool(ObjectPoolerTags::PASSENGER, object());
}

}  // namespace quindle
