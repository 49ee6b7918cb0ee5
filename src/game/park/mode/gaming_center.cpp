/*
 * Moves the game between the bus run and the park and keeps the saved mode in step. Entering the
 * park happens within one call, while entering the bus run is a chain: JoinBus notes the mode and
 * asks for the car pack, LoadLevelPack asks for the level's, and only OnBusGameResReady sets up
 * the run and leaves the park. EnterGame initialises the park manager before it starts the first
 * such chain. The store and toilet methods stay inside the park and mark the player as busy.
 */
#include "game/park/mode/gaming_center.h"

#include "engine/storage/prefs.h"
#include "foundation/packs/embed_base_hub.h"
#include "foundation/packs/embed_car_hub.h"
#include "foundation/packs/embed_level_hub.h"
#include "foundation/packs/embedded_asset_hub.h"
#include "foundation/saved/prefs_def.h"
#include "foundation/sound/sound_tool.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/businesses/fire/fire_event_manager.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/park/avatar/park_player_center.h"
#include "game/park/bus_park_manager.h"
#include "game/screens/offers/ad_ticker_com.h"
#include "game/screens/park/idle_main_window.h"
#include "game/services/ads/ad_labor.h"
#include "game/services/analytics/analystics_util.h"
#include "game/services/analytics/game_operation_evt_collector.h"
#include "game/state/bus_park_counter.h"
#include "game/state/saved_values.h"
#include "windows/window_manager.h"

namespace quindle {

REGISTER_COMPONENT(GamingCenter);

void GamingCenter::OnStart() {
    constexpr int kBus = static_cast<int>(GameType::BUS), kIdle = static_cast<int>(GameType::IDLE);
    // This mode lasts only until EnterGame, whose JoinBus saves BUS over it.
    BusParkGlobal::SetGameType(static_cast<GameType>(Saved::ReadInt(PrefsDef::GAME_TYPE, kBus, kBus, kIdle)));
}

void GamingCenter::ChangeGameType(GameType type) {
    BusParkGlobal::SetGameType(type);
    Prefs::SetInt(PrefsDef::GAME_TYPE, static_cast<int>(type));
}

void GamingCenter::EnterGame() {
    // A second call finds the flag set and returns, so the managers below are initialised once.
    if (std::exchange(_isEnterGame, true)) return;
    BusParkGlobal::SetEnterTime(static_cast<float>(Time::Real()));
    AdLabor::OnEnterGame();
    BusParkManager::inst()->Init();
    JoinBus(kFromLaunchOrRetry);
    if (auto* guide = GuideManager::inst()) guide->Init();
    if (auto* fire = FireEventManager::inst()) fire->Init();
    if (auto* hub = EmbedBaseHub::inst()) hub->LoadMusic();
}

void GamingCenter::JoinBus(int from) {
    GameOperationEvtCollector::StopHeartBeat();
    _joinedIdle = false;
    _joinBusFrom = from;
    // Launch and retry share one number, and neither counts as leaving the park.
    if (from != kFromLaunchOrRetry) BusParkCounter::Leave(from);
    // Saved before the packs are asked for, so the mode already reads BUS while the park is still
    // in place.
    ChangeGameType(GameType::BUS);
    EmbedCarHub::inst()->CheckCurCarPack({this, &GamingCenter::LoadLevelPack});
}

void GamingCenter::LoadLevelPack() {
    EmbedLevelHub::inst()->CheckingResource(BusParkGlobal::gameLv(), {this, &GamingCenter::OnBusGameResReady});
}

void GamingCenter::OnBusGameResReady() {
    // The end of the last run stays on show until now, over its course: the new run is shown from this frame on.
    for (const WindowId end : {WindowId::SETTLE, WindowId::FAIL}) WindowManager::CloseNow(end);
    BusGameManager::inst()->InitGame();
    BusParkManager::inst()->ExitPark();
    CineMaster::inst()->CutTo(CineCameraId::BUS);
    SoundTool::inst()->PlayBGM(EmbeddedAssetHub::inst()->acParkourLoop, 1);
}

void GamingCenter::JoinIdle(int from) {
    _joinedIdle = true;
    ChangeGameType(GameType::IDLE);
    BusGameManager::inst()->CleanGame();
    BusParkCounter::Join(from == kFromLaunchOrRetry);
    BusParkManager::inst()->EnterPark(from);
    // A plain Change, unlike the CutTo on the way to the bus, so this shot may blend in.
    CineMaster::inst()->Change(CineCameraId::IDLE);
    AnalysticsUtil::CollectMixGameStart(BusParkGlobal::gameLv() - 1, true);
    GameOperationEvtCollector::StartHeartBeat();
    SoundTool::inst()->PlayBGM(EmbeddedAssetHub::inst()->acIdleLoop, 1);
}

void GamingCenter::JoinStoreInIdle(bool joinIn, CineCameraId cameraId) {
    UpdateStoreState(joinIn);
    CineMaster::inst()->Change(joinIn ? cameraId : CineCameraId::IDLE);
}

// Leaves the camera alone; JoinStoreInIdle adds the shot. The flag keeps isFreeInIlde false until
// the store is left.
void GamingCenter::UpdateStoreState(bool inStore) {
    if (IdleMainWindow* screen = IdleMainWindow::inst()) screen->JoinStore(inStore);
    if (UIADTickerCom* ticker = UIADTickerCom::inst()) ticker->puse = inStore;
    _isJoinStore = inStore;
}

void GamingCenter::JoinToiletInIdle(bool joinIn) {
    if (IdleMainWindow* screen = IdleMainWindow::inst()) screen->JoinToilet(joinIn);
    ParkPlayerCenter::inst()->WorkerOnDuty(joinIn ? PlayerType::TOILET_PORTER : PlayerType::CEO);
    // The toilet shares the store's flag, so isFreeInIlde is false here too, but this method
    // neither pauses the ad ticker nor changes the shot.
    _isJoinStore = joinIn;
}

}  // namespace quindle
