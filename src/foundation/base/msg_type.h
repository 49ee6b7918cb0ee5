// The game's event hub. A raise calls every listener at once, in the order they subscribed. Main thread only.
//
//   MsgType::GEM_CHANGE.Add(this, &UIGemCom::OnGemChange);      MsgType::GEM_CHANGE(amount);
#pragma once

#include "foundation/base/delegate_def.h"

namespace quindle {

class BigInt;
class Collider;
struct RidesInst;

struct MsgType {
    // Start-up
    static inline calleeVoid LOBBY_MAIN_OPEN;
    static inline calleeVoid LOBBY_THIRD_INIT_COMPLETE;
    static inline calleeVoid CONSENT_INIT;

    // Ads and the shop
    static inline calleeVoid NO_AD_UPDATE;
    static inline calleeVoid IAP_READY;
    static inline calleeStr2Void IAP_BUY;                 // The product id.
    static inline calleeBool2Void AD_VIDEO_STATE_CHANGE;  // Whether a rewarded video is available.
    static inline calleeVoid FREE_GEM_UPDATE;
    static inline calleeBool2Void SUITCASE_SHOW;  // Whether it appeared or vanished.

    // The bus run
    static inline calleeVoid BUS_QUINDLE_FINISH;
    static inline calleeVoid BUS_QUINDLE_FAIL;  // The player restarted the run.
    static inline calleeVoid GAME_FAIL;
    static inline calleeVoid SHOW_SETTLE;
    static inline calleeInt2Void LIKE_CHANGE;
    static inline calleeVoid BUS_CHANGED;
    static inline calleeVoid GAME_LEVEL_CHANGE;
    static inline Delegate<void(Collider&)> TRAIN_BODY_HIT;  // The collider touched.
    static inline calleeBool2Void SETTING_BAR_UNZIP;         // Whether it is open.

    // Currencies and stocks. Each carries the amount added, which may be negative.
    static inline Delegate<void(const BigInt&)> MONEY_CHANGE;
    static inline calleeInt2Void ROBOT_MONEY_CHANGE;
    static inline calleeInt2Void GEM_CHANGE;
    static inline calleeInt2Void STAR_CNT_CHANGE;  // Park stars.
    static inline calleeInt2Void STAR_CHANGE;      // Island stars.
    static inline calleeInt2Void TYCOON_EXP_CHANGE;
    static inline calleeIntBool BALLOON_APPEND;  // Also whether they are VIP balloons.
    static inline calleeInt2Void HAT_APPEND;
    static inline calleeInt2Void COLA_CHANGE;

    // The park
    static inline calleeVoid ENTER_PARK;
    static inline calleeBool2Void CAMERA_GUIDE_CHANGE;        // True as it starts, false as it ends.
    static inline Delegate<void(RidesInst&)> RIDES_UNLOCKED;  // The slot's record.
    static inline calleeInt2Void RIDES_LEVEL_CHANGE;          // The ride id.
    static inline calleeInt2Void MONEY_SUCKED;                // The money hub id.
    static inline calleeVoid TOURIST_JOIN_PARK;
    static inline calleeVoid TOURIST_LEAVE_PARK;
    static inline calleeVoid TOURIST_CNT_CHANGE;
    static inline calleeInt2Void PLAYER_JOIN_CONDUCTOR;  // The slot id.
    static inline calleeVoid APPLY_CHECKING_JOIN_BUS;
    static inline calleeInt2Void STAR_LEVEL_CHANGE;    // The new level.
    static inline calleeInt2Void TYCOON_LV_CHANGE;     // The new level.
    static inline calleeInt2Void PARK_VEHICLE_UNLOCK;  // The vehicle id.
    static inline calleeVoid PARK_FIRE_START;
    static inline calleeVoid FIRE_FIGHT_FINISHED;

    // Buffs. Each carries whether the buff is now on.
    static inline calleeBool2Void SEGWAY_CHANGE;
    static inline calleeBool2Void TOURIST_EXICTING_CHANGE;
    static inline calleeBool2Void PROFIT_CHANGE;
};

}  // namespace quindle
