#include "foundation/base/msg_type.h"

#include "engine/core/static_state.h"

namespace quindle {

// A launch has no listeners: each connects as it wakes or as the game starts.
RESET_STATIC(Values, [] {
    MsgType::LOBBY_MAIN_OPEN.Clear();
    MsgType::LOBBY_THIRD_INIT_COMPLETE.Clear();
    MsgType::CONSENT_INIT.Clear();
    MsgType::NO_AD_UPDATE.Clear();
    MsgType::IAP_READY.Clear();
    MsgType::IAP_BUY.Clear();
    MsgType::AD_VIDEO_STATE_CHANGE.Clear();
    MsgType::FREE_GEM_UPDATE.Clear();
    MsgType::SUITCASE_SHOW.Clear();
    MsgType::BUS_QUINDLE_FINISH.Clear();
    MsgType::BUS_QUINDLE_FAIL.Clear();
    MsgType::GAME_FAIL.Clear();
    MsgType::SHOW_SETTLE.Clear();
    MsgType::LIKE_CHANGE.Clear();
    MsgType::BUS_CHANGED.Clear();
    MsgType::GAME_LEVEL_CHANGE.Clear();
    MsgType::TRAIN_BODY_HIT.Clear();
    MsgType::SETTING_BAR_UNZIP.Clear();
    MsgType::MONEY_CHANGE.Clear();
    MsgType::ROBOT_MONEY_CHANGE.Clear();
    MsgType::GEM_CHANGE.Clear();
    MsgType::STAR_CNT_CHANGE.Clear();
    MsgType::STAR_CHANGE.Clear();
    MsgType::TYCOON_EXP_CHANGE.Clear();
    MsgType::BALLOON_APPEND.Clear();
    MsgType::HAT_APPEND.Clear();
    MsgType::COLA_CHANGE.Clear();
    MsgType::ENTER_PARK.Clear();
    MsgType::CAMERA_GUIDE_CHANGE.Clear();
    MsgType::RIDES_UNLOCKED.Clear();
    MsgType::RIDES_LEVEL_CHANGE.Clear();
    MsgType::MONEY_SUCKED.Clear();
    MsgType::TOURIST_JOIN_PARK.Clear();
    MsgType::TOURIST_LEAVE_PARK.Clear();
    MsgType::TOURIST_CNT_CHANGE.Clear();
    MsgType::PLAYER_JOIN_CONDUCTOR.Clear();
    MsgType::APPLY_CHECKING_JOIN_BUS.Clear();
    MsgType::STAR_LEVEL_CHANGE.Clear();
    MsgType::TYCOON_LV_CHANGE.Clear();
    MsgType::PARK_VEHICLE_UNLOCK.Clear();
    MsgType::PARK_FIRE_START.Clear();
    MsgType::FIRE_FIGHT_FINISHED.Clear();
    MsgType::SEGWAY_CHANGE.Clear();
    MsgType::TOURIST_EXICTING_CHANGE.Clear();
    MsgType::PROFIT_CHANGE.Clear();
});

}  // namespace quindle
