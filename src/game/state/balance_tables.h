// The park's three balance tables, parsed (docs/park.md). The park manager owns them.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/json.h"
#include "foundation/base/big_int.h"
#include "game/state/park_ids.h"

namespace quindle {

inline constexpr int kCurrencyMoney = 0;
inline constexpr int kCurrencyStars = 1;

struct RidesSlotInfo {
    int numSlot = 0;
    BigInt costBig;
    int currencyType = kCurrencyMoney;
    // The slots that must be open before this one is for sale.
    std::vector<int> arrPreSlot;
    // Carried by the format; no rule reads them.
    int minStarLv = 0;
    int getStar = 0;
    int preStarCnt = 0;
    int minGameLv = 0;
};

// One level of a ride.
struct ParkUpgradeLevelData {
    int rideId = 0;
    // For the reader only: a level is its row's place in the list.
    int lv = 0;
    BigInt priceBig;
    // From this level to the next.
    BigInt upCostBig;
    // Park stars for reaching this level.
    int star = 0;
    // Announced as doubling the ticket.
    bool x2 = false;
};

// One step of an attribute upgrade.
struct RideUpgradeAttrData {
    int rideId = 0;
    RidesAttrType attrType = RidesAttrType::NONE;
    // Seats, or a whole multiplier.
    int addVal = 0;
    BigInt priceBig;
};

// Row k is level k + 1.
using RideLevels = std::vector<ParkUpgradeLevelData>;

// A ride's upgrade steps of each kind, in the order they are bought.
class RideAttrSteps {
public:
    std::vector<RideUpgradeAttrData>& operator[](RidesAttrType type) { return _lists.at(static_cast<size_t>(type)); }
    const std::vector<RideUpgradeAttrData>& operator[](RidesAttrType type) const {
        return _lists.at(static_cast<size_t>(type));
    }

private:
    std::array<std::vector<RideUpgradeAttrData>, static_cast<size_t>(RidesAttrType::MAX)> _lists;
};

// A whole number that may be written with a point and an exponent: "2500", "2.5E3". Throws ContentError.
BigInt ParseTableAmount(std::string_view text);

class BalanceTables {
public:
    BalanceTables() = default;
    // Throws a ContentError that names the table and the row.
    BalanceTables(const Json& slots, const Json& rideLevels, const Json& rideAttrs);

    // Each is null when the table has no such row.
    const RidesSlotInfo* GetSlotInfo(int slotId) const;
    const RideLevels* GetRideUpgradeData(RidesId id) const;
    const RideAttrSteps* GetRideUpgradeAttrData(RidesId id) const;

    const std::map<int, RidesSlotInfo>& slots() const { return dicSlotInfo; }

private:
    void AddSlot(const Json& row);
    void AddLevels(const Json& row);
    void AddAttrSteps(const Json& row);

    std::map<int, RidesSlotInfo> dicSlotInfo;
    std::map<int, RideLevels> dicRideUpgradeData;
    std::map<int, RideAttrSteps> dicRideUpgradeAttrData;
};

}  // namespace quindle
