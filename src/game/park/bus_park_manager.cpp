/*
 * Runs the park's life: it loads the balance tables and models on wake, hooks up timers and
 * messages on start, and then switches between the park and the bus run with EnterPark and
 * ExitPark. Saves go through SaveNow, whether a timer, a suspension, a lost focus or the quit asks
 * for them. Two things outlive the call that began them: money still being counted up, which is
 * paid out before quitting, and a star level window that is owed until the next visit.
 */
#include "game/park/bus_park_manager.h"

#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "foundation/base/msg_type.h"
#include "foundation/sound/sound_cache.h"
#include "game/businesses/fire/fire_event_manager.h"
#include "game/businesses/fire/fire_scene.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/businesses/offers/ad_dollar_suitcase.h"
#include "game/businesses/offers/ad_park_player_vehicle.h"
#include "game/businesses/offers/ad_surface_buff_manager.h"
#include "game/businesses/offers/ad_vip_berth.h"
#include "game/park/avatar/park_player.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/money/money_item.h"
#include "game/park/rides/finite_queuer.h"
#include "game/park/rides/rides.h"
#include "game/park/rides/rides_manager.h"
#include "game/park/rides/ticket_gate.h"
#include "game/park/slots/slot_base.h"
#include "game/park/sound/park_sound_probes.h"
#include "game/park/tourists/fake_tourist.h"
#include "game/park/tourists/tourist.h"
#include "game/screens/counters/star_level_com.h"
#include "game/services/shop/iap_center.h"
#include "game/state/ad_global_buffer.h"
#include "game/state/bus_park_counter.h"
#include "game/state/bus_park_model.h"
#include "game/state/item_bag_model.h"
#include "game/state/tropical_island_model.h"
#include "toolkit/timers.h"
#include "windows/window_manager.h"
#include "windows/world_ui_stage.h"

namespace quindle {
namespace {

constexpr float kAutoSaveSeconds = 5;
constexpr int kFramesBetweenSaves = 10;
constexpr float kTourIdeaSeconds = 3;
constexpr float kStarLevelUpDelay = 1;
constexpr int kMaxRewardBills = 100;
constexpr float kRewardSpread = 2;
constexpr int kCountUpSteps = 100;
// Where the compass points, seen from the head of a queue.
const Vec3 kTruckSpotFromEntrance(0, 0, 3);
const Vec3 kPostFromQueue(0, 0, 2), kColaPostFromQueue(3, 0, 2);

// What must not stay open over the bus run.
constexpr WindowId kParkWindows[] = {WindowId::IDLE_MAIN,    WindowId::MORE_TOURIST_ASK, WindowId::IAP,
                                     WindowId::IAP_NOADPACK, WindowId::IAP_SUPERPACK,    WindowId::IAP_GEMPACK,
                                     WindowId::STAR_LEVELUP, WindowId::BALLOON_ASK,      WindowId::HAT_ASK,
                                     WindowId::COLA_ASK,     WindowId::TOILET_PAPER_ASK, WindowId::FIRE_ASK,
                                     WindowId::VEHICLE_AD,   WindowId::SUIT_CASE,        WindowId::BILLBOARD};

}  // namespace

REGISTER_COMPONENT(BusParkManager);

void BusParkManager::Describe(Fields& fields) {
    FIELDS(_tfSpawn, _slotUnlockfile, _rideUpgradefile, _rideAttrUpgradefile);
    SingletonMonoBase::Describe(fields);
}

void BusParkManager::Validate() const {
    Require(_tfSpawn && _slotUnlockfile && _rideUpgradefile && _rideAttrUpgradefile,
            "it needs a spawn point and three tables");
    // The result is dropped here; LoadTemplateData parses again for play.
    ParseTables();
}

BalanceTables BusParkManager::ParseTables() const {
    return {_slotUnlockfile->json, _rideUpgradefile->json, _rideAttrUpgradefile->json};
}

void BusParkManager::LoadTemplateData() {
    _tables = ParseTables();
    // _tables now holds the data. ParseTables reads through these references, so it must not run
    // again once they are cleared.
    _slotUnlockfile = _rideUpgradefile = _rideAttrUpgradefile = nullptr;
}

void BusParkManager::OnWake() {
    SingletonMonoBase::OnWake();
    // Tables and models are set up on wake because OnStart already relies on them: InitControl
    // asks AdGlobalBuffer whether a boost is running.
    LoadTemplateData();
    BusParkModel::inst()->Init();
    AdGlobalBuffer::inst()->Init();
    ItemBagModel::inst()->Init();
    TropicalIslandModel::inst()->Init();
}

void BusParkManager::OnStart() {
    InitControl();
    if (auto* stage = ZenkWorldUIStageBase::inst()) stage->ValidateRoot();
    ResetLimition();
    // The offers may be absent from a scene and are then skipped; the owner's body must be there.
    if (auto* rental = AdParkPlayerVehicle::inst()) rental->Init();
    if (auto* figures = AdSurfaceBuffManager::inst()) figures->Init();
    ParkPlayer::inst()->Init();
    CheckParkOpened();
}

void BusParkManager::InitControl() {
    ui::Timers::inst()->Add(kAutoSaveSeconds, ui::Timers::kForever, {this, &BusParkManager::OnAutoSaveTick});
    ui::Timers::inst()->Add(kTourIdeaSeconds, ui::Timers::kForever, {this, &BusParkManager::OnAutoCheckTourIdea});
    MsgType::TOURIST_JOIN_PARK.Add(this, &BusParkManager::OnTouristJoinPark);
    MsgType::TOURIST_LEAVE_PARK.Add(this, &BusParkManager::OnTouristLeavePark);
    MsgType::APPLY_CHECKING_JOIN_BUS.Add(this, &BusParkManager::OnApplyCheckingJoinBus);
    MsgType::SEGWAY_CHANGE.Add(this, &BusParkManager::OnSegwayChange);
    MsgType::TOURIST_EXICTING_CHANGE.Add(this, &BusParkManager::OnExcitingChange);
    MsgType::RIDES_UNLOCKED.Add(this, &BusParkManager::OnRidesUnlock);
    MsgType::STAR_LEVEL_CHANGE.Add(this, &BusParkManager::OnStarLevelChange);
    // The message tells only of changes, so a boost that is already running at the start is
    // applied by hand.
    if (AdGlobalBuffer::inst()->durExciting() > 0) OnExcitingChange(true);
}

// Handlers go dead with their owner anyway; releasing them first keeps a manager that is being torn down from
// hearing the tourists who leave in the same teardown.
void BusParkManager::ReleaseControl() {
    ui::Timers::inst()->Remove({this, &BusParkManager::OnAutoSaveTick});
    ui::Timers::inst()->Remove({this, &BusParkManager::OnAutoCheckTourIdea});
    // This timer is not started in InitControl but by OnStarLevelChange, and may still be waiting.
    ui::Timers::inst()->Remove({this, &BusParkManager::DelayShowStarLevelUp});
    MsgType::TOURIST_JOIN_PARK.Remove(this, &BusParkManager::OnTouristJoinPark);
    MsgType::TOURIST_LEAVE_PARK.Remove(this, &BusParkManager::OnTouristLeavePark);
    MsgType::APPLY_CHECKING_JOIN_BUS.Remove(this, &BusParkManager::OnApplyCheckingJoinBus);
    MsgType::SEGWAY_CHANGE.Remove(this, &BusParkManager::OnSegwayChange);
    MsgType::TOURIST_EXICTING_CHANGE.Remove(this, &BusParkManager::OnExcitingChange);
    MsgType::RIDES_UNLOCKED.Remove(this, &BusParkManager::OnRidesUnlock);
    MsgType::STAR_LEVEL_CHANGE.Remove(this, &BusParkManager::OnStarLevelChange);
}

void BusParkManager::OnDestroy() {
    ReleaseControl();
    SingletonMonoBase::OnDestroy();
}

void BusParkManager::Init() {
    SlotBase::InitAllSlotState();
    RidesManager::inst()->InitAllRides();
    InitTouristFromCached();
}

// The exchange gives the last frame's state and stores this one's, so the save happens once, in
// the frame where the suspension begins: false then true saves, true then true does not.
void BusParkManager::OnFrame() {
    // The autosave's timer stands still under a video, which is when impatient players end the game.
    if (!std::exchange(_wasSuspended, Time::IsSuspended()) && _wasSuspended) SaveNow(true);
    // However high the count, one check answers it. The count is set to 0 first, so that a request
    // raised during the check waits for the next frame.
    if (std::exchange(_applyCheckingJoinBus, 0) > 0) Tourist::Checking2JoinBus();
    MoneyItem::Tick4Sucker();
    Tourist::AutoServiceTick(Time::Delta());
}

void BusParkManager::EnterPark(int from) {
    WindowManager::Open(WindowId::IDLE_MAIN);
    if (from != GamingCenter::kFromLaunchOrRetry) SpawnTourist4Rookie();
    ParkPlayer::inst()->WorkingInPark();
    LimitToiletingCnt();
    LimitStoreCnt();
    ParkSoundProbe::EnableSound(true);
    if (auto* suitcase = AdDollarSuitcase::inst()) suitcase->CheckingShowUp();
    if (auto* vipBerth = AdVipBerth::inst()) vipBerth->Coming();
    if (auto* rental = AdParkPlayerVehicle::inst()) rental->EnterPark();
    if (auto* figures = AdSurfaceBuffManager::inst()) figures->EnterPark();
    if (auto* guide = GuideManager::inst()) guide->ClearDynamicGuide(DynamicGuideId::CAMERA_GOBUS);
    IAPCenter::inst()->EnterPark();
    // The level passed is not read: the call just starts the usual delay. DelayShowStarLevelUp
    // then settles the debt or keeps it.
    if (_isStarLevelUpOwed) OnStarLevelChange(BusParkModel::inst()->starLv());
    // Sent last, so that listeners find the visit already set up.
    MsgType::ENTER_PARK();
}

// Whether the star level window is open must be read before the loop closes the windows, or the
// debt would be lost. A debt from earlier stays, since the new answer is only added to it.
void BusParkManager::ExitPark() {
    if (auto* guide = GuideManager::inst()) guide->ApplyGuide2Bus(false);
    if (auto* vipBerth = AdVipBerth::inst()) vipBerth->Gone();
    if (auto* rental = AdParkPlayerVehicle::inst()) rental->ExitPark();
    if (auto* figures = AdSurfaceBuffManager::inst()) figures->ExitPark();
    // Only the joystick is taken away; the body stays active and is moved to its starting place
    // further down.
    ParkPlayer::inst()->OffDutyInPark();
    // Under the run's screen its reward could not be claimed, so it waits for the next visit.
    _isStarLevelUpOwed |=
        WindowManager::GetWindow(WindowId::STAR_LEVELUP) && !WindowManager::IsClosing(WindowId::STAR_LEVELUP);
    // At once, and those on their way in or out too: the bus run is shown from this frame on.
    for (const WindowId window : kParkWindows) WindowManager::CloseNow(window);
    _cntTouristInCurLevel = 0;
    FakeTourist::delay2Leave = 0;
    ParkPlayer::inst()->Teleport(RidesManager::inst()->tfPlayerBrith());
    ResetLimition();
    // Comes before the tourists are saved, so that those removed here are not among them.
    Tourist::DestoryRedundant();
    BusParkModel::inst()->SaveTouristData();
    ParkSoundProbe::EnableSound(false);
}

void BusParkManager::AutoSave(bool byTicker) {
    // A lost focus and a pause can arrive together, and one save serves both: after a save in
    // frame 100, the next is let through from frame 110.
    if (Time::FrameCount() >= _lastFrameSaved + kFramesBetweenSaves) SaveNow(byTicker);
}

void BusParkManager::SaveNow(bool byTicker) {
    _lastFrameSaved = Time::FrameCount();
    BusParkModel* model = BusParkModel::inst();
    model->AutoSave();
    TropicalIslandModel::inst()->AutoSave();
    AdGlobalBuffer::inst()->Save();
    ItemBagModel::inst()->Save();
    model->SaveToiletInfo();
    // The ticker's saves leave out the offline record and the tourists. Those are written when
    // focus is lost, on a pause and on quitting.
    if (!byTicker) {
        BusParkCounter::Save2Offline();
        model->SaveTouristData(/*force=*/true);
    }
    if (auto* fire = FireEventManager::inst()) fire->AutoSave();
    // Comes last, so that what the calls above have put into the prefs is written out too.
    Prefs::Save();
}

void BusParkManager::OnFocus(bool focused) {
    if (!focused) AutoSave(false);
}

void BusParkManager::OnPause(bool paused) {
    if (paused) AutoSave(false);
}

// There is no later chance, so whatever is on its way arrives now and the save is never skipped.
void BusParkManager::OnQuit() {
    // Finishing the count-up credits the rest of its money to the model. This and the landing of
    // the bills must come before the save, which would otherwise miss both.
    _tl4DoMoney.Kill(true);
    MoneyItem::LandAll();
    SaveNow(false);
}

void BusParkManager::AdRewardMoney2Player(const BigInt& value, Vec3 pos, bool onlyAnimation) {
    std::vector<MoneyItem*> bills;
    // The number of bills is capped at 100 and is only for show: the batch gets the whole value in
    // one piece, not a share for each bill.
    for (int left = MoneyItem::BillsFor(value, kMaxRewardBills); left > 0; --left) {
        Vec3 place = pos + Random::OnSphere() * kRewardSpread;
        // Mirrors places below height 0 to above it: from a height of 0.5 with an offset of -2,
        // the bill starts at 1.5 and not at -1.5.
        place.y = std::abs(place.y);
        bills.push_back(MoneyItem::Borrow(place));
    }
    MoneyItem::BatchBeSucked(bills, value, ParkPlayer::inst()->object(), onlyAnimation);
    SoundCache::PlayMoneyExplode();
}

void BusParkManager::DopendMoney(const BigInt& value, float dur, float delay) {
    // A count-up still under way is completed first, so its remaining money is paid before the new
    // one takes its place.
    _tl4DoMoney.Kill(true);
    _tl4DoMoney = Tweens::Integer(this, 0, kCountUpSteps, dur,
                                  [value, credited = BigInt()](int step) mutable {
                                      // Each step pays the share due so far less what is already
                                      // credited, so rounding and skipped steps even out. Of 250,
                                      // step 1 pays 2, step 2 pays 5 - 2 = 3, and by step 100 the
                                      // sum is exactly 250.
                                      const BigInt due = value * step / kCountUpSteps - credited;
                                      credited += due;
                                      // Small values have steps with nothing due: of 30, the first
                                      // coin comes at step 4.
                                      if (!due.isZero()) BusParkModel::inst()->AddMoney(due);
                                  })
                      .SetDelay(delay)
                      .SetEase(Ease::OutQuart);
}

void BusParkManager::AddStarAndFly(int cnt, Vec2 from, float rdmRadius) {
    // The stars count before the flight begins, so they do not depend on its end.
    BusParkModel::inst()->AddStar(cnt);
    UIStarLevelCom::StarFlyIn(cnt, from, rdmRadius);
}

void BusParkManager::AddStarAndFly(int cnt, float rdmRadius) {
    BusParkModel::inst()->AddStar(cnt);
    UIStarLevelCom::StarFlyIn(cnt, rdmRadius);
}

void BusParkManager::ShowCompassGuide() {
    const Rides* ride = RidesManager::inst()->FetchMostCongestedRide();
    // With no congested ride to point at, the compass leads to the parkour instead.
    if (!ride) return GuideManager::inst()->TriggerShowDynamicPos(RidesManager::inst()->parkour()->Position());
    // The toilet's gate is staffed even while people wait there.
    const TicketGate* gate = ride->idRides() == RidesId::TOLIET ? ride->GetTicketGate(0) : ride->GetMaxCongestGate();
    // Without a gate or a first place in its queue, no compass is shown.
    const SceneObject* head = gate ? gate->queue()->FetchPosByIdx(0) : nullptr;
    if (!head) return;
    const bool isCola = ride->idx == static_cast<int>(RidesId::COLA);
    // The offset is in the axes of the queue's first place, so the spot turns with the queue. The
    // cola post also lies 3 to the side.
    GuideManager::inst()->TriggerShowDynamicPos(head->ToWorld(isCola ? kColaPostFromQueue : kPostFromQueue));
}

void BusParkManager::ShowFirePositionGuide() {
    const SceneObject* entrance = FireSceneProbe::CurPosEnter();
    if (entrance) GuideManager::inst()->TriggerShowDynamicPos(entrance->ToWorld(kTruckSpotFromEntrance));
}

void BusParkManager::OnAutoCheckTourIdea() {
    if (_cntTouristInPark > 0) Tourist::RdmShowBoredTouristWish();
}

void BusParkManager::OnSegwayChange(bool on) {
    // Switching off does not always mean walking: for NONE, the owner goes back to the saved
    // vehicle if there is one.
    if (auto* player = ParkPlayer::inst()) player->UpdateVehicle(on ? ParkVehicleId::BALANCE_CAR : ParkVehicleId::NONE);
}

void BusParkManager::OnExcitingChange(bool on) {
    Tourist::ChangeSpeedMulti(on ? AdGlobalBuffer::EXCITING_MULTI : 1);
}

void BusParkManager::OnRidesUnlock(RidesInst&) {
    _hasRidesUnlockedBefore = true;
}

// Adding the timer again restarts it, so levels gained in quick succession open one window.
void BusParkManager::OnStarLevelChange(int) {
    ui::Timers::inst()->Add(kStarLevelUpDelay, 1, {this, &BusParkManager::DelayShowStarLevelUp});
}

void BusParkManager::DelayShowStarLevelUp() {
    // Decided when the timer fires, not when the level was gained. If the player has left the park
    // within that second, the window stays owed and EnterPark starts the delay again; otherwise
    // the debt is cleared as the window opens.
    _isStarLevelUpOwed = !GamingCenter::joinedIdle();
    if (!_isStarLevelUpOwed) WindowManager::Open(WindowId::STAR_LEVELUP);
}

}  // namespace quindle
