// Fine-grained events of play, all sent as "zenk_game_op". They stay off unless remote config asks for them.
#pragma once

#include <string>

#include "foundation/base/big_int.h"
#include "windows/window_id.h"

namespace quindle {

enum class GameOpEvt {
    HeartBeat,
    CutTicket,
    PickMoney,
    MakeBalloon,
    SendPaper,
    WatchVideo,
    UnlockSlot,
    OpenWindow,
    DeliverCola,
    OpenHatBox,
    UseGem,
    BuyIAP,
    GoParkour
};

class GameOperationEvtCollector {
public:
    // One beat at once, then one every ten seconds while the player is in the park.
    static void StartHeartBeat();
    static void StopHeartBeat();

    static void CollectCutTicket(int rideId, int gateIdx);
    static void CollectPickMoney(int hubId, const BigInt& money);
    static void CollectMakeBalloon();
    static void CollectSendPaper();
    // 1 for an interstitial, 2 for a rewarded video.
    static void CollectWatchVideo(int adType, const std::string& placement);
    static void CollectUnlockSlot(int slotId, int unlockType);
    static void CollectOpenWindow(WindowId windowId, int param2 = 0);
    static void CollectDeliverCola(int colaCnt);
    static void CollectOpenHatBox();
    static void CollectUseGem(int gemCnt, int useType, int param2, const std::string& placement);
    static void CollectBuyIAP(const std::string& productId, double price, int maxSlotId);
    static void CollectGoParkour();

private:
    static void AutoSendHeartBeatEvt();
};

}  // namespace quindle
