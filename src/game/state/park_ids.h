// The identifiers of the park. Their values are written into saves and tables, so they never change.
#pragma once

#include <string_view>

#include "engine/core/fields.h"

namespace quindle {

// An attraction. The value is also its bit in a tourist's toured mask, where bit 0 means "inside the park".
enum class RidesId {
    NONE = -1,
    GATE = 0,
    RIDE_1,
    RIDE_2,
    RIDE_3,
    RIDE_4,
    RIDE_5,
    RIDE_6,
    RIDE_7,
    RIDE_8,
    RIDE_9,
    RIDE_10,
    RIDE_11,
    RIDE_12,
    BALLOON = 13,
    HAT = 14,
    COLA = 15,
    TOLIET = 16,
    TOURIST_CENTER = 17,
    MAX = 31,
};
ENUM_NAMES(RidesId, NONE, GATE, RIDE_1, RIDE_2, RIDE_3, RIDE_4, RIDE_5, RIDE_6, RIDE_7, RIDE_8, RIDE_9, RIDE_10,
           RIDE_11, RIDE_12, BALLOON, HAT, COLA, TOLIET, TOURIST_CENTER, MAX);

// The named slots. Slots travel as plain numbers because the slot table holds more of them: regions are 1 to 8,
// and an attraction's staff post is its own slot + 2.
struct SlotId {
    enum Value : int {
        NONE = 0,
        SLOT_B1 = 1,
        SLOT_GATE = 101,
        SLOT_GATE_L2 = 102,
        SLOT_GATE_L3 = 104,
        SLOT_R1 = 201,
        SLOT_R1_L2 = 202,
        SLOT_R2 = 301,
        SLOT_R3 = 401,
        SLOT_R4 = 501,
        SLOT_R5 = 601,
        SLOT_R6 = 701,
        SLOT_R7 = 801,
        SLOT_R8 = 901,
        SLOT_R9 = 1001,
        SLOT_R9_L3 = 1004,
        SLOT_R10 = 1101,
        SLOT_R11 = 1201,
        SLOT_R12 = 1301,
        SLOT_TOILET = 9901,
        SLOT_BALLOON = 10001,
        SLOT_HAT = 11001,
        SLOT_COLA = 12001,
    };
};

// A money pile; the value indexes the saved pile amounts.
enum class MoneyHubID {
    NONE = -1,
    GATE = 0,
    R1,
    R2,
    R3,
    R4,
    R5,
    R6,
    BUS_END = 7,
    R7,
    R8,
    R9,
    T1 = 11,
    T2,
    T3,
    T4,
    T5,
    T6,
    R10 = 17,
    R11,
    R12,
};
ENUM_NAMES(MoneyHubID, NONE, GATE, R1, R2, R3, R4, R5, R6, BUS_END, R7, R8, R9, T1, T2, T3, T4, T5, T6, R10, R11, R12);

enum class RidesAttrType { NONE, ADD_MAX_TOURIST, PROFIT_MULTI, REDUCE_PLAY_TIME, REDUCT_CUT_TICKET, MAX };

enum class ParkVehicleId { NONE, BALANCE_CAR, MOTO, CAR_PINK, CAR_WHITE, CAR_UNICORN, MAX };
ENUM_NAMES(ParkVehicleId, NONE, BALANCE_CAR, MOTO, CAR_PINK, CAR_WHITE, CAR_UNICORN, MAX);

// A part of the island. Regions for sale are bought through slot (value - 1).
enum class RegionNum {
    RegionNone = -1,
    RegionEmpty = 0,
    RegionBlocked = 1,
    RegionNum1,
    RegionNum2,
    RegionNum3,
    RegionNum4,
    RegionNum5,
    RegionNum6,
    RegionNum7,
    RegionNum8,
};
ENUM_NAMES(RegionNum, RegionNone, RegionEmpty, RegionBlocked, RegionNum1, RegionNum2, RegionNum3, RegionNum4,
           RegionNum5, RegionNum6, RegionNum7, RegionNum8);

enum class GameType { NONE, BUS, IDLE, MAX };

struct RidesIdExt {
    // The slot that opens the attraction; 0 for an id without one.
    static int ConvertToSlotId(RidesId id);
    // The asset pack with the attraction's look; empty for an id without one.
    static std::string_view ToABPackName(RidesId id);
};

}  // namespace quindle
