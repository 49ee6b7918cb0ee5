// Numbers and switches that apply to the whole game.
#pragma once

#include <array>

namespace quindle {

namespace GlobalData {
inline constexpr int GUI_WIDTH = 1136;
inline constexpr int GUI_HEIGHT = 640;
inline constexpr int DEFAULT_AD_TO_TIPS_CNT = 5;
inline constexpr std::array<int, 7> DAY_REWARD = {25, 30, 35, 40, 45, 50, 100};
}  // namespace GlobalData

namespace ABConfig {
inline constexpr float PLAYER_MOVE_SPEED_MULTI = 1.0f;
inline constexpr float TOURIST_MOVE_SPEED_MULTI = 1.5f;
// Whether start-up opens the window that holds the banner slot.
inline bool USE_BANNER = true;
}  // namespace ABConfig

}  // namespace quindle
