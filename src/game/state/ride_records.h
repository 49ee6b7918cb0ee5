// The saved records of slots, money piles and ride upgrades. BusParkModel owns them; their addresses never change.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "foundation/base/big_int.h"

namespace quindle {

// One slot: what was paid into it, whether it is open, and the level of its ride.
struct RidesInst {
    int numSlot = 0;
    // Of a staff post: the videos already watched towards it.
    int payed = 0;
    std::string payedStr = "0";
    int lv = 0;
    // Empty while the slot is locked.
    std::string utcUnlocked;

    void Describe(Fields& fields) { FIELDS(numSlot, payed, payedStr, lv, utcUnlocked); }
    // After loading: rebuilds the amount from its text and puts impossible values right.
    void Init();

    bool isUnlocked() const { return !utcUnlocked.empty(); }
    const BigInt& payedBig() const { return _payedBig; }
    void SetPayedBig(const BigInt& amount);

private:
    BigInt _payedBig;
};

struct RidesInstSet {
    std::deque<RidesInst> allRides;
    // Part of the format, always empty.
    std::vector<int> moneyInHub;
    // By MoneyHubID.
    std::vector<std::string> moneyStrInHub;
    std::vector<BigInt> moneyBigInHub;

    void Describe(Fields& fields) { FIELDS(allRides, moneyInHub, moneyStrInHub); }
    static RidesInstSet Empty() { return {}; }
    static RidesInstSet Load();
    // After loading: rebuilds the amounts from their texts.
    void Init();
};

// How many steps of each attribute upgrade a ride has.
struct RidesUpAttr {
    int rideId = 0;
    int maxTrIdx = 0;
    int profitIdx = 0;

    void Describe(Fields& fields) { FIELDS(rideId, maxTrIdx, profitIdx); }
    static std::deque<RidesUpAttr> LoadAll();
};

}  // namespace quindle
