/*
 * Runs the toilet as a ride: it opens and closes it to newcomers by turns, passes questions about
 * cubicles to the seator and keeps the clock of the hired cleaner. A hire, new or resumed, goes
 * through CallToiletCleaner, which takes a cleaner from the pool if none is out and starts a tick
 * of one second. Each tick saves the time left, and the one that reaches 0 dismisses the cleaner.
 * OnWake publishes the instance through which the windows, the cleaner and the utility room reach
 * the ride.
 */
#include "game/businesses/toilet/toilet_rides.h"

#include "bindings/ParkScene/UIToiletCleanerTimerCom.h"
#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "foundation/pools/object_pooler.h"
#include "foundation/saved/prefs_def.h"
#include "foundation/texts/game_text.h"
#include "foundation/time/time_manager.h"
#include "game/businesses/toilet/toilet_apartment.h"
#include "game/businesses/toilet/toilet_cleaner.h"
#include "game/businesses/toilet/toilet_paper.h"
#include "game/businesses/toilet/toilet_seator.h"
#include "game/park/avatar/park_player_center.h"
#include "game/park/mode/gaming_center.h"
#include "game/park/tourists/tourist.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/saved_values.h"
#include "windows/world_ui_probe.h"

namespace quindle {
namespace {

constexpr float kShortestSpell = 1, kLongestSpell = 2;
// Less than this is kept for the next hire.
constexpr int kLeastSecondsToResume = 3;
constexpr int kSecondsInAMinute = 60;

}  // namespace

REGISTER_COMPONENT(ToiletRides);

void ToiletRides::Describe(Fields& fields) {
    Rides::Describe(fields);
    FIELDS(_toiletSeator, _utilityRoom, _objManagerPost, _objCleanerBirth, _cleanerTimer);
}

void ToiletRides::Validate() const {
    Require(_toiletSeator && _utilityRoom && _objCleanerBirth && _cleanerTimer,
            "it needs its seator, a utility room, and a place and a timer for the cleaner");
}

void ToiletRides::OnWake() {
    Rides::OnWake();
    _inst = this;
}

// It turns newcomers away half of the time, so that the whole park does not head here at once.
void ToiletRides::OnFrame() {
    if (Time::Now() <= _time2Switch) return;
    // The exchange passes on the old flag and flips it, so the first switch sends false, the
    // second true, and so on by turns.
    CloseRides(RidesCloseType::INTERRUPT, std::exchange(_closesAtSwitch, !_closesAtSwitch));
    _time2Switch = Time::Now() + Random::Range(kShortestSpell, kLongestSpell);
}

void ToiletRides::OnRidesReady() {
    durToiletTime = dur4Enjoy;
    Init();
}

void ToiletRides::Init() {
    // The cubicles get their records before a cleaner can be called, because its search for work
    // asks them about their paper.
    _toiletSeator->Init();
    _hiredSeconds = Saved::ReadInt(PrefsDef::TOILET_CLEANER_TIME, 0);
    // A remainder of 2 seconds starts no cleaner but stays in _hiredSeconds, so the next hire of
    // 300 builds on it.
    if (_hiredSeconds >= kLeastSecondsToResume) CallToiletCleaner(_hiredSeconds, true);
    HideManagerPost();
}

// Its gate always has an attendant: what holds the queue up is the paper.
BigInt ToiletRides::GetCongestionPrice() {
    // A running hire brings the price to nothing. Otherwise a ticket price of 10 and 4 counted in
    // the queue give 40.
    return _hiredSeconds > 0 ? BigInt() : ticketPrice() * CountQueued(true);
}

Vec3 ToiletRides::ApplyEnterPos(Tourist* tourist) {
    // FetchToilet answers with cubicle 0 if the tourist's index fits none, so there is a position
    // in any case.
    return _toiletSeator->FetchToilet(tourist->toiletIdx)->enterPos();
}

void ToiletRides::HireCleaner(HiredFrom from) {
    // The clock and the saved value count seconds, so the 5 minutes become 300.
    CallToiletCleaner(TOILET_CLEANER_TIME * kSecondsInAMinute, false);
    AnalysticsUtil::CollectToiletAD(static_cast<int>(from));
}

void ToiletRides::CallToiletCleaner(int seconds, bool init) {
    // A new hire goes on top of the time left: 300 bought with 100 to run make 400. On a resume
    // Init has already read the saved seconds, and adding them would count them twice.
    if (!init) SetHiredSeconds(Saved::AddToCount(_hiredSeconds, seconds));
    // A hire that is extended keeps the cleaner who is already out, with its errand and its rolls.
    if (!_cleaner) {
        _cleaner = ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::TOILET_CLEANER)->Get<ToiletCleaner>();
        _cleaner->Init(_objCleanerBirth, _utilityRoom->enterSit());
    }
    _cleanerTimer->object()->SetActive(true);
    ShowHiredSeconds();
    // Removed before it is added, for a second hire during the first could otherwise leave two
    // loops running, and the time would go twice as fast.
    TimeManager::Remove({this, &ToiletRides::OnCleanerTick}, true);
    TimeManager::Add(1, {this, &ToiletRides::OnCleanerTick}, /*isLoop=*/true);
    HideManagerPost();
}

void ToiletRides::OnCleanerTick() {
    SetHiredSeconds(_hiredSeconds - 1);
    ShowHiredSeconds();
    if (_hiredSeconds <= 0) DismissCleaner();
}

// Changes the running count and the saved one together, so that Init can take up the hire where it
// stood. Neither goes below 0.
void ToiletRides::SetHiredSeconds(int seconds) {
    _hiredSeconds = std::max(seconds, 0);
    Prefs::SetInt(PrefsDef::TOILET_CLEANER_TIME, _hiredSeconds);
}

void ToiletRides::ShowHiredSeconds() {
    if (auto* timer = _cleanerTimer->uiAs<UI::ParkScene::UIToiletCleanerTimerCom>())
        timer->txtTime->SetText(GameTool::FormatSecond(_hiredSeconds));
}

void ToiletRides::DismissCleaner() {
    // Cleared along with the destruction, so that the next hire finds no cleaner and takes another
    // from the pool.
    if (ToiletCleaner* cleaner = std::exchange(_cleaner, nullptr)) cleaner->object()->Destroy();
    _cleanerTimer->object()->SetActive(false);
    HideManagerPost();
    TimeManager::Remove({this, &ToiletRides::OnCleanerTick}, true);
}

void ToiletRides::JoinCarryPaper(bool join) {
    GamingCenter::inst()->JoinStoreInIdle(join, CineCameraId::TOILET_PORTER);
    ParkPlayerCenter::inst()->WorkerOnDuty(join ? PlayerType::TOILET_PORTER : PlayerType::CEO);
}

void ToiletRides::CallRobot() {
    _toiletSeator->CallRobot();
}

void ToiletRides::PlayToiletsNotificationAnimation(bool play) {
    for (ToiletApartment* toilet : _toiletSeator->activeToilets()) toilet->PlayToiletsNotificationAnimation(play);
}

void ToiletRides::HideManagerPost() {
    if (_objManagerPost) _objManagerPost->SetActive(false);
}

int ToiletRides::toiletNeedPaperCnt() const {
    return _toiletSeator->toiletNeedPaperCnt();
}

ToiletApartment* ToiletRides::GetOneToiletSendPaper() const {
    return _toiletSeator->GetOneToiletSendPaper();
}

SceneObject* ToiletRides::tfUtilityRoom() const {
    return _utilityRoom->object();
}

}  // namespace quindle
