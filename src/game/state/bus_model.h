// The player's garage: which buses are owned, which is in use, and what winning each level offers.
#pragma once

#include <array>

#include "foundation/base/big_int.h"
#include "foundation/base/singleton.h"
#include "game/state/park_ids.h"

namespace quindle {

// LOCKED was offered by a level already reached; NOYET is offered only by a later one.
enum class BusOwnState { LOCKED, OWN, USING, NOYET };

class BusModel : public SingletonBase<BusModel> {
public:
    static constexpr int MAX_NUM = 7;

    // Reads the save again.
    void Init();

    int curBusIdx() const { return _curBusIdx; }
    // Owns the bus and changes to it. Both ignore an index that is no bus.
    void UnlockBus(int busIdx);
    void ChangeBus(int busIdx);
    BusOwnState FetchState(int idxBus) const;
    // -1 when no bus is LOCKED.
    int GetNewestNoUnlockCarIdx() const;

    static bool IsBus4Sale(int idxBus);
    // The bus that winning a level offers, or -1.
    static int FetchIdxByLevel();
    static int FetchIdxByLevel(int lv);
    // The levels whose settle screen shows the next bus.
    static constexpr int CarUnlockShowMin() { return 2; }
    static constexpr int CarUnlockShowMax() { return static_cast<int>(_arrState.size()) - 2; }

    static bool IsBonusLevel(int /*level*/) { return false; }
    static BigInt MoneyCntInBonusLevel(int level);
    static int GetStarReward(int level);

    // Filled by the park: the ticket price of a ride that stands in it, else 0.
    static inline Callback<BigInt(RidesId)> openRideTicketPrice;

private:
    friend class SingletonBase<BusModel>;
    BusModel() { Init(); }

    static constexpr std::array _arrState{0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                          4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, -1};

    int _busUnlockMark = 1;
    int _curBusIdx = 0;
};

}  // namespace quindle
