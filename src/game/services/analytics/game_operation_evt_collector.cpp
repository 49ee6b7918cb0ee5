/*
 * Gives each action of play its number in GameOpEvt, with up to three values and a text, and
 * passes it to AnalysticsUtil::CollectGameOperationEvt. The remote switch and the stage window are
 * checked there, so callers report without asking first. The heart beat is the one event sent by a
 * timer, which StartHeartBeat adds and StopHeartBeat removes.
 */
#include "game/services/analytics/game_operation_evt_collector.h"

#include "game/services/ads/ad_trader.h"
#include "game/services/analytics/analystics_util.h"
#include "toolkit/timers.h"

namespace quindle {
namespace {

constexpr float kHeartBeatSeconds = 10;

// Values left out are sent as 0, so a 0 does not show whether the action had such a value.
void Send(GameOpEvt op, double value1 = 0, double value2 = 0, double value3 = 0, const std::string& text = "") {
    AnalysticsUtil::CollectGameOperationEvt(op, value1, value2, value3, text);
}

}  // namespace

void GameOperationEvtCollector::StartHeartBeat() {
    // Removing the timer first means that a repeated start does not build on one that is already
    // running.
    StopHeartBeat();
    ui::Timers::inst()->Add(kHeartBeatSeconds, ui::Timers::kForever, &AutoSendHeartBeatEvt);
    AutoSendHeartBeatEvt();
}

void GameOperationEvtCollector::StopHeartBeat() {
    ui::Timers::inst()->Remove(&AutoSendHeartBeatEvt);
}

void GameOperationEvtCollector::AutoSendHeartBeatEvt() {
    Send(GameOpEvt::HeartBeat);
}

void GameOperationEvtCollector::CollectCutTicket(int rideId, int gateIdx) {
    Send(GameOpEvt::CutTicket, rideId, gateIdx);
}

void GameOperationEvtCollector::CollectPickMoney(int hubId, const BigInt& money) {
    Send(GameOpEvt::PickMoney, hubId, money.ToDouble());
}

void GameOperationEvtCollector::CollectMakeBalloon() {
    Send(GameOpEvt::MakeBalloon);
}

void GameOperationEvtCollector::CollectSendPaper() {
    Send(GameOpEvt::SendPaper);
}

void GameOperationEvtCollector::CollectWatchVideo(int adType, const std::string& placement) {
    Send(GameOpEvt::WatchVideo, adType, 0, 0, placement);
}

void GameOperationEvtCollector::CollectUnlockSlot(int slotId, int unlockType) {
    Send(GameOpEvt::UnlockSlot, slotId, unlockType);
}

// The third value is 1 when a video is available, the reverse of the noad flag in other events.
void GameOperationEvtCollector::CollectOpenWindow(WindowId windowId, int param2) {
    Send(GameOpEvt::OpenWindow, static_cast<int>(windowId), param2,
         ADTrader::inst()->IsAvaiable(AdSceneName::SCN_VIDEO_PROFIT) ? 1 : 0);
}

void GameOperationEvtCollector::CollectDeliverCola(int colaCnt) {
    Send(GameOpEvt::DeliverCola, colaCnt);
}

void GameOperationEvtCollector::CollectOpenHatBox() {
    Send(GameOpEvt::OpenHatBox);
}

void GameOperationEvtCollector::CollectUseGem(int gemCnt, int, int param2, const std::string& placement) {
    Send(GameOpEvt::UseGem, gemCnt, param2, 0, placement);
}

// A price of 4.99 and slot 7 arrive as slot_id 4.99 and cost 7, with the product id in scene.
void GameOperationEvtCollector::CollectBuyIAP(const std::string& productId, double price, int maxSlotId) {
    Send(GameOpEvt::BuyIAP, price, maxSlotId, 0, productId);
}

void GameOperationEvtCollector::CollectGoParkour() {
    Send(GameOpEvt::GoParkour);
}

}  // namespace quindle
