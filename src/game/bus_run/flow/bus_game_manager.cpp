/*
 * InitGame clears the last run, makes the bus and then the level, and sets the bus on the rebirth
 * point. The bus stays locked until OnGameStart, and from then on the messages subscribed in
 * OnStart, or CheckingEnd, bring the run to its end. The rebirth point is the state that links
 * these steps: InitLv puts it at the level's start, CacheRebirthPos can move it on, and PlaceBus
 * reads it for each new bus. _isStart tells RecreateBus whether a bus made now may drive at once.
 */
#include "game/bus_run/flow/bus_game_manager.h"

#include "engine/scene/template.h"
#include "engine/storage/prefs.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/transform_extensions.h"
#include "foundation/packs/embed_car_hub.h"
#include "foundation/packs/embed_level_hub.h"
#include "foundation/saved/prefs_def.h"
#include "game/bus_run/emoji/emoji_player.h"
#include "game/bus_run/flight/airplane_controller.h"
#include "game/bus_run/flow/level_info.h"
#include "game/bus_run/passengers/passenger_mover.h"
#include "game/bus_run/routes/path_route.h"
#include "game/bus_run/traffic/vehicle_base.h"
#include "game/park/mode/cine_master.h"
#include "game/park/mode/gaming_center.h"
#include "game/screens/bus_run/revive_com.h"
#include "game/screens/bus_run/run_widgets.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/bus_model.h"
#include "game/state/bus_park_global.h"
#include "toolkit/timers.h"
#include "windows/window_manager.h"

namespace quindle {
namespace {

// The station number under which the finish is reported.
constexpr int kFinishStation = 99;

void ChangeCamera(CineCameraId id) {
    if (CineMaster* director = CineMaster::inst()) director->Change(id);
}

}  // namespace

REGISTER_COMPONENT(BusGameManager);

int BusGameManager::gameLv() {
    return BusParkGlobal::gameLv();
}

void BusGameManager::SetGameLv(int level) {
    BusParkGlobal::SetGameLv(level);
}

int BusGameManager::lvStage() {
    return BusParkGlobal::lvStage();
}

void BusGameManager::SetLvStage(int percent) {
    BusParkGlobal::SetLvStage(percent);
}

void BusGameManager::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_tlEnd, _objPlayers, _objLv, _tl4Rebirth, cntLike);
}

void BusGameManager::Validate() const {
    Require(_tlEnd, "the levels need an end point");
}

void BusGameManager::OnStart() {
    // The saved level is restored before the message goes out, so that its listeners read the
    // right number.
    SetGameLv(BusParkGlobal::SavedGameLv());
    MsgType::GAME_LEVEL_CHANGE();
    BusModel::inst()->Init();
    MsgType::BUS_QUINDLE_FINISH.Add(this, &BusGameManager::OnBusEnd);
    MsgType::BUS_QUINDLE_FAIL.Add(this, &BusGameManager::OnBusFail);
    MsgType::SHOW_SETTLE.Add(this, &BusGameManager::OnSettle);
    MsgType::BUS_CHANGED.Add(this, &BusGameManager::OnBusChanged);
    MsgType::GAME_FAIL.Add(this, &BusGameManager::OnGameFail);
}

void BusGameManager::OnFrame() {
    if (_objPlayers) VehicleBase::MoveChecking(_objPlayers->Position().x);
}

void BusGameManager::InitGame() {
    DestroyLevel();
    // The old bus goes first and takes its seated riders with it, so only the passengers outside it (at the stations,
    // thrown out or waiting for a revive) go back to the pool. Cleaning first would pool the riders as well, and the
    // next stations would reuse their looks instead of drawing new ones, which changes the course of the run.
    RecreateBus();
    PassengerMover::CleanAll();
    if (EmojiPlayer* emojis = EmojiPlayer::inst()) emojis->Reset();
    InitLv();
    WindowManager::Open(WindowId::MAIN);
    _isStart = false;
    _hasPassed = false;
}

void BusGameManager::CleanGame() {
    CancelRebirth();
    // Only a bus moves them, so any who are still on their way would stand frozen in the park.
    PassengerMover::CleanAll();
    DestroyBus();
    DestroyLevel();
}

// The order matters: aligning moves the whole level, so the start can be cached only afterwards,
// and the bus is placed on what was cached. If the level is missing, the bus stays where its
// template put it.
void BusGameManager::InitLv() {
    const AssetRef<Template> level = EmbedLevelHub::inst()->GetLevelPrefab(gameLv());
    if (!level) return Log::Error("Level {} is missing from its pack", gameLv());
    _objLv = level->Instantiate();
    AlignLevel();
    if (LevelThemer* themer = LevelThemer::inst()) themer->Init(_objLv->Get<LevelInfo>());
    CacheRebirthPos(*_objLv->Find(LevelInfo::kStart));
    PlaceBus();
    // Kept apart from the rebirth point, which can move on to a station while progress still
    // counts from the start.
    _posBegin = _tl4Rebirth->Position();
}

// Gives the level's root a child that copies the finish marker, by which AlignChild2 can shift the
// whole level until that point meets the scene's end.
void BusGameManager::AlignLevel() {
    SceneObject* out = SceneObject::Create("Out", _objLv);
    SyncGlobal(out, _objLv->Find(LevelInfo::kFinish), true);
    RoadUtils::AlignChild2(*_objLv, *out, *_tlEnd);
}

void BusGameManager::DestroyLevel() {
    if (_objLv) _objLv->Destroy();
}

// Serves a new run, a revive and a change of bus alike. The caller must see that PlaceBus follows.
void BusGameManager::RecreateBus() {
    DestroyBus();
    // A rebirth still pending would replace the new bus once more.
    CancelRebirth();
    const int busIdx = BusModel::inst()->curBusIdx();
    const AssetRef<Template> bus = EmbedCarHub::inst()->FetchCarPrefab(busIdx);
    if (!bus) return Log::Error("Bus {} is missing from its pack", busIdx);
    _objPlayers = bus->Instantiate();
    ChangeCamera(CineCameraId::BUS);
    // In a run that has begun, OnGameStart returns at once, so a bus made now would stay locked
    // without this.
    if (_isStart) UnlockBus();
}

void BusGameManager::DestroyBus() {
    if (!_objPlayers) return;
    _objPlayers->SetActive(false);
    if (EmojiPlayer* emojis = EmojiPlayer::inst()) emojis->OnBusDestory();
    _objPlayers->Destroy();
}

void BusGameManager::UnlockBus() {
    if (!_objPlayers) return;
    if (auto* controller = _objPlayers->GetInChildren<AirplaneController>()) controller->OnDuty();
}

void BusGameManager::PlaceBus() {
    if (!_objPlayers || !_tl4Rebirth) return;
    if (auto* controller = _objPlayers->GetInChildren<AirplaneController>()) {
        controller->Teleport(*_tl4Rebirth);
    } else {
        SyncGlobalPosAndFacing(_objPlayers, _tl4Rebirth);
    }
}

// Copies the place into an object of the manager's own, made on the first call and reused, so the
// point does not depend on the level or station that tl belongs to.
void BusGameManager::CacheRebirthPos(const SceneObject& tl) {
    if (!_tl4Rebirth) _tl4Rebirth = SceneObject::Create("RebirthPos");
    SyncGlobalPosAndFacing(_tl4Rebirth, &tl);
}

void BusGameManager::RebirthPlayer(float delay) {
    // CancelRebirth finds this timer by its object and method, so both places must name the same
    // callback.
    ui::Timers::inst()->Add(delay, 1, {this, &BusGameManager::OnRebirthDue});
}

void BusGameManager::RebirthPlayer() {
    RecreateBus();
    PlaceBus();
    if (UIReviveCom* offer = UIReviveCom::inst()) offer->OnBusRevive();
}

void BusGameManager::CancelRebirth() {
    ui::Timers::inst()->Remove({this, &BusGameManager::OnRebirthDue});
}

void BusGameManager::OnGameStart() {
    // Further touches, also those after a rebirth, neither report a second start nor reset the
    // clock.
    if (_isStart) return;
    _isStart = true;
    _beginTime = Time::Real();
    AnalysticsUtil::CollectMixGameStart(gameLv(), false);
    UnlockBus();
}

// Measures along x alone. With the start at 0 and the end at 400, a bus at 100 has a ratio of
// 0.25: 25 percent is stored and the bar gets 0.25.
void BusGameManager::UpdateGameProgress(Vec3 posPlayers) {
    const float ratio = InverseLerp(_posBegin.x, _tlEnd->Position().x, posPlayers.x);
    SetLvStage(static_cast<int>(std::nearbyint(ratio * 100)));
    ShowProgress(ratio);
}

void BusGameManager::ShowProgress(float ratio) {
    if (UIGameInfoCom* info = UIGameInfoCom::inst()) info->UpdateProgress(ratio);
}

void BusGameManager::EndRun(bool passed) {
    WindowManager::Close(WindowId::MAIN);
    WindowManager::Open(passed ? WindowId::SETTLE : WindowId::FAIL);
    // The report, too, has to come before OnGamePass, which raises the number that gameLv()
    // returns.
    AnalysticsUtil::CollectMixGameEnd(gameLv(), static_cast<float>(Time::Real() - _beginTime), passed, false);
    // After the settle window has opened, which reads the level that was won.
    if (passed) OnGamePass();
    _isStart = false;
}

void BusGameManager::OnSettle() {
    EndRun(true);
}

void BusGameManager::OnGameFail() {
    EndRun(false);
}

void BusGameManager::OnGamePass() {
    // InitGame clears the flag. Without it, settling level 4 twice would lead to level 6 instead
    // of 5.
    if (std::exchange(_hasPassed, true)) return;
    SetGameLv(gameLv() + 1);
    Prefs::SetInt(PrefsDef::CUR_LV, gameLv());
    GamingCenter::ChangeGameType(GameType::IDLE);
    MsgType::GAME_LEVEL_CHANGE();
}

// True means that the run has just been settled. A further call would settle it again, so the
// caller must stop asking then.
bool BusGameManager::CheckingEnd() {
    if (PassengerMover::HasPassengerUnaboard()) return false;
    OnSettle();
    return true;
}

// Reaching the finish does not settle the run yet: the window, the end report and the next level
// wait for OnSettle.
void BusGameManager::OnBusEnd() {
    AnalysticsUtil::CollectBusGone(gameLv(), kFinishStation, 1);
    if (UIRestartBtn* restart = UIRestartBtn::inst()) restart->Hide();
    ChangeCamera(CineCameraId::ENDING);
}

// Starts the same level afresh, with no fail window and no end report, unlike OnGameFail. InitGame
// opens MAIN again, so the close has to come first.
void BusGameManager::OnBusFail() {
    WindowManager::Close(WindowId::MAIN);
    InitGame();
    VehicleBase::freeze = false;
}

void BusGameManager::OnBusChanged() {
    // No swap is needed behind the settle window, since the next InitGame makes whichever bus is
    // then in use.
    if (WindowManager::IsOpened(WindowId::SETTLE)) return;
    EmbedCarHub::inst()->CheckCurCarPack({this, &BusGameManager::OnBusPackReady});
}

void BusGameManager::OnBusPackReady() {
    // The level may have been taken away while the pack was awaited.
    if (!_objLv) return;
    RecreateBus();
    // The new bus begins at the level's start, even if the old one had already moved the rebirth
    // point to a station.
    CacheRebirthPos(*_objLv->Find(LevelInfo::kStart));
    PlaceBus();
}

}  // namespace quindle
