/*
 * Ties the bus's triggers to its stations, passengers, seats and wreck. BusDoor and BusExiter turn
 * contacts into calls on the singleton Bus, which remembers the current station, works the door
 * and passes boarding on to PassengerMover. A crash takes effect in two stages: OnCrashed acts at
 * once on the collider, passengers and money, and leaves the parts to the next physics step.
 * UnloadAll decides the outcome of the run.
 */
#include "game/bus_run/bus/bus.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/sound/vibrate_util.h"
#include "game/bus_run/bus/bus_expendable_part.h"
#include "game/bus_run/bus/bus_fittings.h"
#include "game/bus_run/bus/money_stack_in_bus.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/bus_run/flow/express_global.h"
#include "game/bus_run/passengers/bus_station.h"
#include "game/bus_run/passengers/passenger_cfg.h"
#include "game/bus_run/passengers/passenger_mover.h"
#include "game/bus_run/passengers/sits.h"
#include "game/bus_run/road_car/express_car.h"

namespace quindle {
namespace {

// Given only to parts that have no body of their own.
constexpr float kPartMass = 10;

}  // namespace

REGISTER_COMPONENT(Bus);
REGISTER_COMPONENT(BusDoor);
REGISTER_COMPONENT(BusExiter);

void BusDoor::OnTriggerEnter(Collider& other) {
    SceneObject& met = *other.object();
    if (met.HasTag(ZenkTags::Passenger)) {
        PassengerEnter(met);
    } else if (met.HasTag(ZenkTags::BusStation)) {
        // The tagged object may lack a BusStation; EnterStation turns a null away.
        Bus::inst()->EnterStation(met.Get<BusStation>());
    }
}

void BusDoor::OnTriggerExit(Collider& other) {
    if (other.object()->HasTag(ZenkTags::Finish)) Bus::inst()->OpenTheDoor(false);
}

void BusExiter::OnTriggerExit(Collider& other) {
    if (other.object()->HasTag(ZenkTags::BusStation)) Bus::inst()->ExitStation(other.object()->Get<BusStation>());
}

void Bus::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_conductor, _door, _tlGetIn, _collider, _arrParts, _busExpender, _anmDoor, _curStation, posEnding);
}

void Bus::Validate() const {
    Require(_conductor && _door && _tlGetIn && _collider && _busExpender && _anmDoor,
            "a bus needs seats, a door with its boarding point and animator, a collider and a swelling part");
}

void Bus::OnStart() {
    // Removing first keeps a single subscription if OnStart runs again; two would call OnGetDoor
    // twice for each passenger.
    _door->OnPassengerEnter.Remove(this, &Bus::OnPassengerEnter);
    _door->OnPassengerEnter.Add(this, &Bus::OnPassengerEnter);
}

void Bus::OnPhysicsStep() {
    // Clearing the flag as it is read gives one explosion for each crash.
    if (std::exchange(_needExplode, false)) ExplodeParts();
}

void Bus::OnFrame() {
    // The movers are advanced together by this one call, so passengers move only while a Bus gets
    // frames.
    PassengerMover::GlobalUpdate();
}

int Bus::ApplySit() {
    return _conductor->ApplySitIdx();
}

Vec3 Bus::FetchSitPos(int idx) const {
    return _conductor->FetchSitPos(idx);
}

Pose Bus::FetchSit(int idx) const {
    return _conductor->FetchSit(idx);
}

void Bus::EnterStation(BusStation* station) {
    // Repeated contacts with the current station are ignored, so CatchBus is called once per
    // visit.
    if (!station || station == _curStation) return;
    _curStation = station;
    OpenTheDoor(true);
    station->CatchBus();
}

void Bus::ExitStation(BusStation* station) {
    // Only the current station can close the door; an exit from any other changes nothing.
    if (!station || station != _curStation) return;
    OpenTheDoor(false);
    station->BusGone();
    // Lets the same station be entered again later.
    _curStation = nullptr;
}

void Bus::OpenTheDoor(bool open) {
    _anmDoor->SetBool("isOpen", open);
}

void Bus::OnPassengerEnter(SceneObject& passenger) {
    if (auto* mover = passenger.Get<PassengerMover>()) mover->OnGetDoor();
}

void Bus::OneAboard() {
    _busExpender->AppendRatio(true);
}

void Bus::OneUnaboard() {
    _busExpender->AppendRatio(false);
}

void Bus::UnloadAll() {
    if (ExpressCar* car = ExpressCar::inst()) car->Brake();
    OpenTheDoor(true);
    // True means that nobody got off, which is the failed run.
    if (PassengerMover::Unaboard()) {
        MsgType::GAME_FAIL();
    } else if (BusGameManager* manager = BusGameManager::inst()) {
        manager->OnSettle();
    }
}

void Bus::OnHitEnemy() {
    if (auto* shaker = object()->Get<HitShaker>()) shaker->PlayShake();
    PassengerMover::ShakeOutOnce();
}

void Bus::OnCrashed() {
    // Off first, so the wreck's collider is out of the way before the parts get bodies.
    _collider->SetActive(false);
    _needExplode = true;
    PassengerMover::OnExplode();
    MoneyStackInBus::OnBusCrash();
    VibrateUtil::PlayFail();
}

void Bus::Recover() {
    // Undoes only the collider; parts that have been blown off stay as they are.
    _collider->SetActive(true);
}

void Bus::ExplodeParts() {
    const Vec3 blast = PassengerCfg::inst()->infoForce;
    for (SceneObject* part : _arrParts) {
        // Enabled only now, as the parts become separate bodies.
        if (auto* collider = part->Get<Collider>()) collider->SetEnabled(true);
        // The test comes before adding, so a body that the part already has keeps its own mass.
        if (!part->Get<RigidBody>()) part->Add<RigidBody>()->SetMass(kPartMass);
        part->GetOrAdd<SinkRigidProbe>();
        // A part that brings a body of its own, to set its mass, has kept it kinematic until now.
        RigidBody& body = *part->Get<RigidBody>();
        // Has to precede the blast, since a kinematic body doesn't respond to forces.
        body.SetKinematic(false);
        body.AddBlast(blast.x, ExpressGlobal::lastCrashPos, blast.z);
    }
}

}  // namespace quindle
