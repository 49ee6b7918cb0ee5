/*
 * Registers a reset that empties the events of MsgType. They are static and would otherwise hold
 * on to their listeners, so code that needs an event after a reset has to subscribe again.
 */
#include "foundation/base/msg_type.h"

#include "engine/core/static_state.h"

namespace quindle {

// Nobody listens to any event, as before the first scene wakes.
RESET_STATIC(Values, [] {
    // The list is written by hand and names every event of MsgType. A new event must be added here
    // as well, or its listeners survive the reset. The events differ in signature, so they are
    // passed as separate arguments and not looped over as one array.
    ClearEach(MsgType::LOBBY_MAIN_OPEN, MsgType::LOBBY_THIRD_INIT_COMPLETE, MsgType::CONSENT_INIT,
              MsgType::NO_AD_UPDATE, MsgType::IAP_READY, MsgType::IAP_BUY, MsgType::AD_VIDEO_STATE_CHANGE,
              MsgType::FREE_GEM_UPDATE, MsgType::SUITCASE_SHOW, MsgType::BUS_QUINDLE_FINISH, MsgType::BUS_QUINDLE_FAIL,
              MsgType::GAME_FAIL, MsgType::SHOW_SETTLE, MsgType::LIKE_CHANGE, MsgType::BUS_CHANGED,
              MsgType::GAME_LEVEL_CHANGE, MsgType::TRAIN_BODY_HIT, MsgType::SETTING_BAR_UNZIP, MsgType::MONEY_CHANGE,
              MsgType::ROBOT_MONEY_CHANGE, MsgType::GEM_CHANGE, MsgType::STAR_CNT_CHANGE, MsgType::STAR_CHANGE,
              MsgType::TYCOON_EXP_CHANGE, MsgType::BALLOON_APPEND, MsgType::HAT_APPEND, MsgType::COLA_CHANGE,
              MsgType::ENTER_PARK, MsgType::CAMERA_GUIDE_CHANGE, MsgType::RIDES_UNLOCKED, MsgType::RIDES_LEVEL_CHANGE,
              MsgType::MONEY_SUCKED, MsgType::TOURIST_JOIN_PARK, MsgType::TOURIST_LEAVE_PARK,
              MsgType::TOURIST_CNT_CHANGE, MsgType::PLAYER_JOIN_CONDUCTOR, MsgType::APPLY_CHECKING_JOIN_BUS,
              MsgType::STAR_LEVEL_CHANGE, MsgType::TYCOON_LV_CHANGE, MsgType::PARK_VEHICLE_UNLOCK,
              MsgType::PARK_FIRE_START, MsgType::FIRE_FIGHT_FINISHED, MsgType::SEGWAY_CHANGE,
              MsgType::TOURIST_EXICTING_CHANGE, MsgType::PROFIT_CHANGE);
});

}  // namespace quindle
