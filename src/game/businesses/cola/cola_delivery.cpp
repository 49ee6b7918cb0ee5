/*
 * Brings crates of cola into the saved stock by two routes. The worker loads at the truck's
 * trigger and throws the cans out at the intake's, once per duty; the drone follows a path, pauses
 * at the intake to throw, and flies on into its pool. Both use ColaBox, which moves the cans slot
 * by slot, while the stock grows by the crate's slot count. Init must have filled the crate before
 * cans can fly in or out.
 */
#include "game/businesses/cola/cola_delivery.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/sound/sound_cache.h"
#include "game/businesses/cola/cola_store.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/businesses/island/tropical_island_manager.h"
#include "game/screens/stores/cola_moving_window.h"
#include "game/services/analytics/game_operation_evt_collector.h"
#include "game/state/bus_park_model.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

// From the first can's jump to the last one's.
constexpr float kCrateSeconds = 0.5f;
constexpr float kJumpInHeight = 2, kJumpInSeconds = 0.33f;
constexpr float kJumpOutHeight = 3, kJumpOutSeconds = 0.5f;
constexpr int kPathResolution = 5;

// Has the tutorial point at the truck or the intake.
void Guide(GuideManager::ErrandState state) {
    if (GuideManager* guide = GuideManager::inst()) guide->ApplyGuide4MovingCola(state);
}

}  // namespace

REGISTER_COMPONENT(ColaBox);
REGISTER_COMPONENT(ColaWorker);
REGISTER_COMPONENT(ColaRobot);

void ColaBox::Init() {
    _turns.Kill();
    _arrColas.resize(_arrColaSit.size());
    for (int slot = 0; slot < cntCola(); ++slot) {
        Ref<SceneObject>& can = _arrColas[slot];
        if (!can) can = ColaStoreOutlook::inst()->FetchCargo();
        // A can may still be in flight from the last throw, and that motion would pull it out of
        // its slot again.
        Tweens::KillAll(can);
        can->SetParent(object());
        SyncGlobalPosAndFacing(can, _arrColaSit[slot]);
        can->SetActive(true);
    }
}

void ColaBox::EmptyAll() {
    _turns.Kill();
    for (SceneObject* can : _arrColas) can->SetActive(false);
}

void ColaBox::ColaIn(const SceneObject* from, float duration) {
    for (SceneObject* can : _arrColas) {
        can->SetParent(nullptr);
        can->SetPosition(from->Position());
        can->SetActive(false);
    }
    ForEachInTurn(duration, &ColaBox::OnOneColaFlyIn);
}

void ColaBox::ColaOut(Vec3 to, float duration) {
    // The later jumps receive only a slot number, so the target waits in a member.
    _posFly2 = to;
    ForEachInTurn(duration, &ColaBox::OnOneColaFlyOut);
}

void ColaBox::ForEachInTurn(float duration, void (ColaBox::*step)(int)) {
    _turns.Kill(true);
    _turns = TweenTraverser::To(0, cntCola() - 1, duration, {this, step}, Ease::InQuad);
}

void ColaBox::OnOneColaFlyIn(int slot) {
    SceneObject* can = _arrColas[slot];
    Tweens::KillAll(can);
    can->SetActive(true);
    can->SetParent(object());
    can->SetRotation(_arrColaSit[slot]->Rotation());
    // The jump is local to the crate, so the can still lands in its slot while the worker walks.
    // The slot's local position fits only if the slot hangs directly below the crate.
    Tweens::LocalJump(can, _arrColaSit[slot]->LocalPosition(), kJumpInHeight, 1, kJumpInSeconds);
    SoundCache::PlayOneShot(SoundCache::colaInOut);
}

void ColaBox::OnOneColaFlyOut(int slot) {
    SceneObject* can = _arrColas[slot];
    Tweens::KillAll(can);
    // Detached, the can flies to a fixed place in the world and is not carried off with the crate.
    can->SetParent(nullptr);
    Tweens::Jump(can, _posFly2, kJumpOutHeight, 1, kJumpOutSeconds);
    SoundCache::PlayOneShot(SoundCache::colaInOut);
}

void ColaWorker::Describe(Fields& fields) {
    ParkPlayerMover::Describe(fields);
    FIELDS(_tfColaOut, _tfColaIn, _box, _hasCola);
}

void ColaWorker::Validate() const {
    ParkPlayerMover::Validate();
    Require(_tfColaOut && _tfColaIn && _box, "it needs the truck's outlet, the store's intake and its crate");
}

void ColaWorker::OnDuty() {
    ParkPlayerMover::OnDuty();
    _anmChar->SetBool("carry", true);
    if (ColaStoreOutlook* look = ColaStoreOutlook::inst()) {
        look->ActiveTruck(true);
        // Init fetches the cans and EmptyAll hides them, so the worker starts with an empty crate
        // that ColaIn can fill. Init takes new cans from the outlook, hence the check above.
        _box->Init();
        _box->EmptyAll();
    }
    _hasCola = false;
    _freeze = false;
    Guide(GuideManager::kFetching);
}

void ColaWorker::OffDuty() {
    ParkPlayerMover::OffDuty();
    if (ColaStoreOutlook* look = ColaStoreOutlook::inst()) look->ActiveTruck(false);
    Guide(GuideManager::kNoErrand);
}

// The owner takes over where the worker stops, and could never walk off land that is not bought.
void ColaWorker::OnMoving() {
    const Vec3 before = Position();
    ParkPlayerMover::OnMoving();
    auto* island = TropicalIslandManager::inst();
    if (island && island->IsPosLocked(Position())) object()->SetPosition(before);
}

void ColaWorker::OnTriggerEnter(Collider& other) {
    // Frozen, it has made this duty's one delivery.
    if (_freeze || !other.object()->HasTag(_hasCola ? ZenkTags::CargoIn : ZenkTags::CargoTruck)) return;
    _hasCola ? UnloadCola() : LoadCola();
}

void ColaWorker::LoadCola() {
    _hasCola = true;
    _box->ColaIn(_tfColaOut, kCrateSeconds);
    Guide(GuideManager::kDelivering);
}

void ColaWorker::UnloadCola() {
    _hasCola = false;
    _box->ColaOut(_tfColaIn->Position(), kCrateSeconds);
    BusParkModel::inst()->AddCola(_box->cntCola());
    // Without this the worker, empty-handed again, could load at the truck a second time; OnDuty
    // lifts it.
    _freeze = true;
    if (ColaMovingWindow* window = ColaMovingWindow::inst()) window->Finish();
    Guide(GuideManager::kNoErrand);
    GameOperationEvtCollector::CollectDeliverCola(_box->cntCola());
}

void ColaRobot::SendCola(const std::vector<Vec3>& path, Vec3 posDrop) {
    // A drone from the pool still has this set from its last drop and would cross the intake
    // without throwing anything.
    _hasDrop = false;
    _posDropCola = posDrop;
    object()->SetPosition(path.front());
    _tlFly = Tweens::Path(object(), {path.begin() + 1, path.end()}, duration, kPathResolution)
                 .SetEase(Ease::InQuad)
                 .OnComplete({this, &ColaRobot::OnCycleSelf});
}

void ColaRobot::Deactivate() {
    // The thrown cans are no longer children of the drone, so hiding the drone alone would leave
    // them lying there.
    _boxCola->EmptyAll();
    _tlFly.Kill();
}

void ColaRobot::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so that other colliders do not use up the one drop.
    if (!other.object()->HasTag(ZenkTags::CargoIn) || std::exchange(_hasDrop, true)) return;
    _tlFly.Pause();
    DropCola();
    // The hold of 0.5 seconds matches the spread of the jumps, so the last can leaves as the drone
    // moves on.
    ui::Timers::inst()->Add(kCrateSeconds, 1, {this, &ColaRobot::OnDelayFly});
}

void ColaRobot::DropCola() {
    _boxCola->ColaOut(_posDropCola, kCrateSeconds);
}

void ColaRobot::OnDelayFly() {
    _tlFly.Play();
    // The stock grows only as the drone leaves, whereas the worker's delivery counts at the throw.
    BusParkModel::inst()->AddCola(_boxCola->cntCola());
}

void ColaRobot::OnCycleSelf() {
    ObjectPooler::inst()->PutBack2Pool(ObjectPoolerTags::COLA_ROBOT, object());
}

}  // namespace quindle
