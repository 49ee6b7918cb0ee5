/*
 * Moves balloons from the pool to the bunch above the store and on to buyers, and reports
 * hand-made and sold ones to the park model. InitStore first hangs up the stock the model counts,
 * then listens for BALLOON_APPEND to add more. SellItem takes the front balloon off the bunch.
 * Separately, a timer probe shows a dial filling up and adds balloons to the model after its
 * delay.
 */
#include "game/businesses/balloon/balloon_store.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/base/list_extensions.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/base/transform_extensions.h"
#include "game/businesses/balloon/balloon_floater.h"
#include "game/state/bus_park_model.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

constexpr int kAutoBalloons = 2;
constexpr float kAutoBalloonsLateBy = 1;

}  // namespace

REGISTER_COMPONENT(BalloonBunch);
REGISTER_COMPONENT(BalloonStore);
REGISTER_COMPONENT(AutoBalloonTimerUIProbe);

void BalloonBunch::Describe(Fields& fields) {
    FIELDS(_lineLength, _lstBalloons);
}

void BalloonBunch::OnWake() {
    _untied = _lstBalloons;
}

void BalloonBunch::OnStart() {
    // Tied here and not in OnWake, because Tether needs the rigid body that each balloon looks up
    // in its own OnWake.
    for (BalloonFloater* balloon : std::exchange(_untied, {})) AddBalloon(balloon);
}

void BalloonBunch::AddBalloon(BalloonFloater* balloon) {
    const Vec3 point = Random::OnSphere();
    // The lower half of the sphere is flattened, so a height of -0.4 counts as 0 and no offset
    // ends up below _lineLength.
    AddBalloon(balloon, {point.x, Clamp01(point.y) + _lineLength, point.z});
}

void BalloonBunch::AddBalloon(BalloonFloater* balloon, Vec3 offset) {
    // Balloons placed in the scene are listed before they come through here, so a plain append
    // would list them twice.
    AddSole(_lstBalloons, balloon);
    balloon->Tether(object(), offset);
    // Follow sets world positions; a parent's own movement would shift the balloon on top of that.
    balloon->object()->SetParent(nullptr);
}

BalloonFloater* BalloonBunch::TakeOldest() {
    if (_lstBalloons.empty()) return nullptr;
    BalloonFloater* oldest = _lstBalloons.front();
    _lstBalloons.erase(_lstBalloons.begin());
    // It is still tied to the bunch until the caller tethers it elsewhere.
    return oldest;
}

void BalloonBunch::ShowBalloons(bool shown) {
    // Tied balloons are not children of the bunch, so each has to be switched by itself.
    for (BalloonFloater* balloon : _lstBalloons) {
        if (balloon) balloon->object()->SetActive(shown);
    }
}

void BalloonStore::Describe(Fields& fields) {
    StoreRides::Describe(fields);
    FIELDS(_bubbleHub, _arrHandleMakeOffset);
}

void BalloonStore::OnWake() {
    StoreRides::OnWake();
    _inst = this;
}

void BalloonStore::OnRidesReady() {
    StoreRides::OnRidesReady();
    InitStore();
}

void BalloonStore::InitStore() {
    InsertBalloon(BusParkModel::inst()->cntBalloonNormal(), false);
    InsertBalloon(BusParkModel::inst()->cntBalloonVip(), true);
    MsgType::BALLOON_APPEND.Add(this, &BalloonStore::InsertBalloon);
}

void BalloonStore::InsertBalloon(int cnt, bool isVip) {
    for (int i = 0; i < cnt; ++i) {
        BalloonFloater* balloon = BalloonFloater::Fetch(isVip, false);
        // Follow glides from the current position, so without this the balloon would drift in from
        // wherever the pool left it.
        balloon->object()->SetPosition(_bubbleHub->Position());
        _bubbleHub->AddBalloon(balloon);
    }
}

void BalloonStore::AddHandMakeBalloon(BalloonFloater* balloon) {
    const int place = _bubbleHub->count();
    // The count before adding picks the place: with three places, a bunch of two fills the last
    // one, and from a bunch of three on the offsets are random.
    if (place < std::ssize(_arrHandleMakeOffset)) {
        _bubbleHub->AddBalloon(balloon, _arrHandleMakeOffset[place]->Position() - _bubbleHub->Position());
    } else {
        _bubbleHub->AddBalloon(balloon);
    }
    BusParkModel::inst()->AddBalloon(1, false, true);
}

ICarriableItem* BalloonStore::SellItem() {
    BalloonFloater* balloon = _bubbleHub->TakeOldest();
    if (!balloon) return nullptr;
    SetLayerIncludeChildren(balloon->object(), ZenkLayers::DEFAULT);
    BusParkModel::inst()->AddBalloon(-1, balloon->isVip(), false);
    // Comes after the count is lowered, so whatever the check reads from the model includes this
    // sale.
    Check4Ask(WindowId::BALLOON_ASK);
    return balloon;
}

void AutoBalloonTimerUIProbe::OnUICreated() {
    _uiTimer = uiAs<UI::ParkScene::UIToiletTimeCom>();
    Align2Global();
}

void AutoBalloonTimerUIProbe::OnFrame() {
    // Time runs only while the dial is visible; UpdateTime hides it at the end, which also stops
    // the counting.
    if (!_uiTimer || !_uiTimer->visible()) return;
    _passTime += Time::Delta();
    UpdateTime();
}

void AutoBalloonTimerUIProbe::UpdateTime() {
    if (!_uiTimer) return;
    const bool isRunning = _passTime < _totalTime;
    _uiTimer->SetVisible(isRunning);
    // 15 of 60 seconds fill a quarter. A total of zero never counts as running, so it is not
    // divided by.
    if (isRunning) _uiTimer->imgProgress->SetFillAmount(_passTime / _totalTime);
}

void AutoBalloonTimerUIProbe::Delay2Generate(float totalTime) {
    _totalTime = totalTime;
    _passTime = 0;
    UpdateTime();
    // This timer, not the dial, brings the balloons: a total of 30 hides the dial at 30 seconds
    // and delivers at 31.
    ui::Timers::inst()->Add(totalTime + kAutoBalloonsLateBy, 1, {this, &AutoBalloonTimerUIProbe::Generate});
}

void AutoBalloonTimerUIProbe::StopTicker() {
    ui::Timers::inst()->Remove({this, &AutoBalloonTimerUIProbe::Generate});
    // Equal times count as finished, which makes UpdateTime hide the dial.
    _passTime = _totalTime;
    UpdateTime();
}

void AutoBalloonTimerUIProbe::Generate() {
    BusParkModel::inst()->AddBalloon(kAutoBalloons, false, false);
}

}  // namespace quindle
