/*
 * Sells cola from the saved count and keeps the sign and the vending machine in step with it. A
 * change arrives through COLA_CHANGE, upon which ColaStore reads the count anew and passes it to
 * the outlook's screen. The outlook also draws cans and drones from pools, under the same tags
 * with which they are later put back. The clerk instead polls the count every frame.
 */
#include "game/businesses/cola/cola_store.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/motion/tween_traverser.h"
#include "foundation/pools/object_pooler.h"
#include "game/bus_run/emoji/emoji_player.h"
#include "game/businesses/cola/cola_delivery.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

constexpr int kRobots = 5;
constexpr float kRobotLaunchSeconds = 3;
constexpr float kShortestEmojiPause = 5, kLongestEmojiPause = 10;

int Stock() {
    return BusParkModel::inst()->cntColaInStore();
}

}  // namespace

REGISTER_COMPONENT(ColaStore);
REGISTER_COMPONENT(ColaVendingScreen);
REGISTER_COMPONENT(ColaStoreOutlook);
REGISTER_COMPONENT(ColaConductorSit);
REGISTER_COMPONENT(Cola);

void ColaStore::Describe(Fields& fields) {
    StoreRides::Describe(fields);
    FIELDS(_objOutOfCola, _arrRobotPathObj, _tfDropPos);
}

void ColaStore::Validate() const {
    Require(_objOutOfCola && _tfDropPos && _arrRobotPathObj.size() > 1,
            "it needs its sign, drop point and flight path");
}

void ColaStore::OnWake() {
    StoreRides::OnWake();
    _inst = this;
}

void ColaStore::OnRidesReady() {
    StoreRides::OnRidesReady();
    InitStore();
}

void ColaStore::InitStore() {
    MsgType::COLA_CHANGE.Add(this, &ColaStore::OnColaUpdate);
    // The message reports changes only, so the first state has to be drawn here. The 0 does not
    // matter, since the handler reads the whole count.
    OnColaUpdate(0);
}

void ColaStore::OnColaUpdate(int) {
    _objOutOfCola->SetActive(!_hasItem4Sale());
    UpdateLit();
}

void ColaStore::UpdateLit() {
    if (ColaStoreOutlook* look = ColaStoreOutlook::inst()) look->UpdateCnt(Stock());
}

bool ColaStore::_hasItem4Sale() const {
    return Stock() > 0;
}

ICarriableItem* ColaStore::SellItem() {
    if (!_hasItem4Sale()) return nullptr;
    auto* can = ColaStoreOutlook::inst()->FetchColaObj()->Get<ICarriableItem>();
    BusParkModel::inst()->AddCola(-1);
    return can;
}

BigInt ColaStore::GetCongestionPrice() {
    // The result is the ticket price times the queue: at a price of 5 with 3 waiting, 15. With
    // stock left it is zero.
    return _hasItem4Sale() ? BigInt() : GetTicketPrice(false) * CountQueued(true);
}

void ColaStore::JoinStore(bool joinIn) {
    StoreRides::JoinStore(joinIn);
    // Passing false on joining as well as on leaving keeps the store open while the player is away
    // fetching cola.
    CloseRides(RidesCloseType::INTERRUPT, false);
    ParkPlayerCenter::inst()->WorkerOnDuty(joinIn ? PlayerType::COLA : PlayerType::CEO);
}

void ColaStore::CallRobot() {
    // The numbers 1 to 5 are spread over 3 seconds, so the drones, which share one path, do not
    // all set out together.
    if (ColaStoreOutlook::inst())
        TweenTraverser::To(1, kRobots, kRobotLaunchSeconds, {this, &ColaStore::OnCallOneRobot});
}

void ColaStore::OnCallOneRobot(int) {
    ColaStoreOutlook::inst()->FetchRobot()->Get<ColaRobot>()->SendCola(FetchRobotPath(), _tfDropPos->Position());
}

const std::vector<Vec3>& ColaStore::FetchRobotPath() {
    // The points are read once, at the first call; moving them afterwards does not change later
    // flights.
    if (_arrRobotPath.empty()) {
        for (const SceneObject* point : _arrRobotPathObj) _arrRobotPath.push_back(point->Position());
    }
    return _arrRobotPath;
}

void ColaVendingScreen::OnUICreated() {
    _uiScreen = uiAs<UI::ParkScene::UIVendingScreenCom>();
    Align2Global();
    // A count may have come in before the screen existed; UpdateCnt stored it, and it is shown
    // now.
    UpdateCnt(_cntCola);
}

void ColaVendingScreen::UpdateCnt(int cnt) {
    _cntCola = cnt;
    if (!_uiScreen) return;
    _uiScreen->ctrlState->SetPage(cnt <= 0 ? 1 : 0);
    _uiScreen->lblNum->SetText(std::to_string(cnt));
}

void ColaStoreOutlook::Describe(Fields& fields) {
    RidesOutlook::Describe(fields);
    FIELDS(_screen, _objTruck, _colaTemplate, _robotTemplate, _cargoTemplate);
}

void ColaStoreOutlook::Validate() const {
    Require(_screen && _objTruck, "it needs its screen and its truck");
    Require(_colaTemplate && _robotTemplate && _cargoTemplate,
            "it needs the templates of the can, the drone and the cargo");
}

SceneObject* ColaStoreOutlook::FetchColaObj() const {
    return ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::COLA, _colaTemplate);
}

SceneObject* ColaStoreOutlook::FetchRobot() const {
    return ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::COLA_ROBOT, _robotTemplate);
}

SceneObject* ColaStoreOutlook::FetchCargo() const {
    return ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::COLA_CARGO, _cargoTemplate);
}

void ColaConductorSit::OnStart() {
    _isWorking = false;
    _model = BusParkModel::inst();
    // Called directly, because UpdateState acts only on a change and _isWorking is already false.
    LazyDuty();
}

void ColaConductorSit::OnFrame() {
    UpdateState(_model->cntColaInStore() > 0);
}

void ColaConductorSit::UpdateState(bool isWorking) {
    if (std::exchange(_isWorking, isWorking) != isWorking) isWorking ? WakeUp() : LazyDuty();
}

void Cola::Token(SceneObject* host) {
    _tfTarget = host;
    object()->SetParent(host, false);
    ResetLocal(object());
    PlanNextEmoji();
}

void Cola::BeDropped(float) {
    // Clearing the host makes a second drop do nothing, so the can goes back to the pool once. It
    // also ends the emojis, which need a host.
    if (!std::exchange(_tfTarget, nullptr)) return;
    if (ObjectPooler* pools = ObjectPooler::inst()) pools->PutBack2Pool(ObjectPoolerTags::COLA, object());
}

void Cola::OnFrame() {
    if (_tfTarget && Time::Now() > _nextEmojiTime) RdmEmoji();
}

void Cola::PlanNextEmoji() {
    // Planned at time 100, the next emoji falls between 105 and 110.
    _nextEmojiTime = Time::Now() + Random::Range(kShortestEmojiPause, kLongestEmojiPause);
}

void Cola::RdmEmoji() {
    PlanNextEmoji();
    EmojiPlayer::inst()->PlayJoyRdmInScreen(Position());
}

}  // namespace quindle
