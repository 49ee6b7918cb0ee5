// The small per-level tables that are built into the game, and the star-level rule over one of them.
#pragma once

#include <algorithm>
#include <array>

#include "game/state/park_ids.h"

namespace quindle {

struct BusParkData {
    using enum RidesId;

    static constexpr int TOURIST_INIT_MONEY = 10;
    static constexpr int DEFAULT_BALLOON_CNT = 3;
    static constexpr int DEFAULT_COLA_CNT = 5;

    // By level: how many bus passengers may become tourists.
    static constexpr std::array TOURIST_NUM_CAN_JOIN_PARK{5, 5, 20, 30, 40, 40, 40, 40, 40, 50};
    // By level - 1: how many tourists may want a balloon or a hat.
    static constexpr std::array STORE_TOURIST_CNT{5, 5, 20, 20, 20, 20, 30, 30, 30, 30, 30};
    // The ride levels that the upgrade window shows as milestones.
    static constexpr std::array _rideUpgradeStarLevels{10, 20, 30, 40, 50};
    // Island stars for a won level.
    static constexpr std::array STAR_REWARD_CNT{3, 30, 50, 50, 50};
    // The park star count at which each star level ends.
    static constexpr std::array _parkStarData{10,  45,  80,  120, 160, 200, 250, 300,  360, 420,
                                              480, 540, 600, 660, 780, 840, 900, 1060, 1200};

    static constexpr std::array BUNUS_LEVEL_AMUSEMENT_RIDES{RIDE_1, RIDE_2, RIDE_3, RIDE_4,  RIDE_5,  RIDE_6,
                                                            RIDE_7, RIDE_8, RIDE_9, RIDE_10, RIDE_11, RIDE_12};
    static constexpr std::array parkRidesUnlockSeq{GATE,   RIDE_1, BALLOON, RIDE_2,  TOLIET, RIDE_3,
                                                   COLA,   RIDE_4, RIDE_5,  HAT,     RIDE_6, RIDE_7,
                                                   RIDE_8, RIDE_9, RIDE_10, RIDE_11, RIDE_12};

    // By level: what one tourist is worth to the money offer.
    static constexpr std::array TOURIST_MONEY_PER_LEVEL{
        10,    20,    20,    30,    50,    50,    50,    70,    70,    110,   115,   125,   125,   125,   165,   245,
        245,   245,   245,   265,   265,   265,   425,   425,   425,   425,   425,   425,   465,   465,   785,   785,
        785,   785,   785,   785,   785,   945,   1265,  1905,  1905,  1985,  1985,  2145,  2145,  2145,  2785,  2785,
        4065,  4065,  4065,  4065,  4225,  4225,  5505,  5505,  8065,  8065,  8065,  8065,  8065,  8065,  8705,  8705,
        8705,  8705,  8705,  8705,  12545, 12545, 12545, 12545, 12545, 12545, 12545, 12545, 12545, 12545, 12545, 12545,
        17665, 17665, 17665, 17665, 17665, 17665, 20225, 20225, 20225, 20225, 25345, 25345, 31745};

    static constexpr int TouristNumByLevel(int level) {
        return TOURIST_NUM_CAN_JOIN_PARK[std::clamp<int>(level, 0, TOURIST_NUM_CAN_JOIN_PARK.size() - 1)];
    }
};

struct ParkStarCfg {
    // 1 for a new park, up to 20.
    static constexpr int GetStarLevel(int starCnt) {
        const auto& ends = BusParkData::_parkStarData;
        return 1 + static_cast<int>(std::ranges::upper_bound(ends, starCnt) - ends.begin());
    }

    // The star count at which the level ends.
    static constexpr int GetLevelMaxStar(int starLv) {
        const auto& ends = BusParkData::_parkStarData;
        return starLv <= 0 ? 0 : ends[std::min<int>(starLv, ends.size()) - 1];
    }
};

}  // namespace quindle
