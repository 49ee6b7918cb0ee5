// Measures one visit to the park for the analytics. The mode switch begins and ends it.
#pragma once

#include "engine/core/fields.h"
#include "foundation/base/big_int.h"

namespace quindle {

// A visit that was under way when the app went to the background.
struct BusParkCounterOfflineData {
    int cost = 0;
    int earn = 0;
    float dur = 0;
    int cutTicket = 0;

    void Describe(Fields& fields) { FIELDS(cost, earn, dur, cutTicket); }
};

class BusParkCounter {
public:
    static int cutTicketCnt() { return _cutTicket; }
    // Real seconds since launch.
    static float joinTime() { return _joinTime; }

    static void Join(bool fromLogin);
    static void RestoreOnline();
    static void AddCutTicket() { ++_cutTicket; }
    static void Leave(int from);
    static void Save2Offline();
    // Spending and earning are not counted: the visit reports 0 for both.
    static void OnMoneyChange(const BigInt&) {}

private:
    static float SecondsSinceJoin();

    static inline int _cost = 0;
    static inline int _earn = 0;
    static inline float _joinTime = 0;
    static inline int _cutTicket = 0;
};

}  // namespace quindle
