/*
 * Checks the rules that balance tables must keep, first on small inputs written here and then on
 * the tables the game ships. The early tests feed the amount parser, the table constructor and the
 * star thresholds directly. The later ones parse three assets into a fresh BalanceTables, follow
 * the prerequisites from slot to slot and add up costs and stars, so a table edit that would leave
 * a player stuck fails here.
 */
#include "game/state/balance_tables.h"

#include "game/state/bus_park_data.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

BalanceTables Shipped() {
    const auto table = [](const char* path) { return Json::Parse(Assets::Read(path)); };
    return {table("tables/slot_unlock"), table("tables/ride_upgrade"), table("tables/ride_attr_upgrade")};
}

TEST(BalanceTables, AmountsAreWholeNumbersWithAnOptionalExponent) {
    // An exponent may be negative as long as the result is whole: "120e-1" is 12.
    for (const auto& [text, amount] :
         {std::pair{"2500", 2500}, {"2.5E3", 2500}, {"1e+6", 1000000}, {"120e-1", 12}, {"3.0", 3}}) {
        EXPECT_EQ(ParseTableAmount(text), amount) << text;
    }
    EXPECT_EQ(ParseTableAmount("1.1E30").ToString(), "11" + std::string(29, '0'));
    for (const char* text : {"", "-5", " 5", "1,000", "2.5", "1e", "1.2.3", "1e99999"}) {
        EXPECT_THROW(ParseTableAmount(text), ContentError) << text;
    }
}

TEST(BalanceTables, ABadRowIsRefusedByName) {
    // In turn: a cost of zero, a prerequisite that is no number, the same slot twice, and no cost
    // at all.
    for (const char* row : {R"({"numSlot": 7, "cost": "0"})", R"({"numSlot": 7, "cost": "5", "preSlots": "1,x"})",
                            R"({"numSlot": 7, "cost": "5"}, {"numSlot": 7, "cost": "6"})", R"({"numSlot": 7})"}) {
        const Json slots = Json::Parse(fmt::format("[{}]", row));
        EXPECT_THAT([&] { BalanceTables(slots, Json::Array(), Json::Array()); },
                    ThrowsMessage<ContentError>(HasSubstr("numSlot 7")));
    }
}

TEST(ParkStarCfg, LevelsEndAtTheTablesThresholds) {
    // A threshold belongs to the level above it: 9 stars are level 1 and 10 are level 2.
    for (const auto& [stars, level] : {std::pair{9, 1}, {10, 2}, {1199, 19}, {1200, 20}, {99999, 20}}) {
        EXPECT_EQ(ParkStarCfg::GetStarLevel(stars), level);
    }
    for (const auto& [level, stars] : {std::pair{0, 0}, {1, 10}, {18, 1060}, {20, 1200}}) {
        EXPECT_EQ(ParkStarCfg::GetLevelMaxStar(level), stars);
    }
}

TEST(ShippedTables, OpenEverySlotAndTheAttractionsInTheirOrder) {
    const BalanceTables tables = Shipped();
    std::map<int, int> wave;
    for (int round = 0; round < 100; ++round) {
        for (const auto& [slot, info] : tables.slots()) {
            // A prerequisite counts only if it opened in an earlier round, so a slot's wave is the
            // length of its longest chain of prerequisites: 0 with none, 1 when it needs only
            // slots of wave 0. Slots that wait for each other never open, and the size check below
            // catches them.
            const auto isOpen = [&](int needed) { return wave.contains(needed) && wave[needed] < round; };
            if (std::ranges::all_of(info.arrPreSlot, isOpen)) wave.emplace(slot, round);
        }
    }
    EXPECT_EQ(wave.size(), tables.slots().size());
    int last = -1;
    for (const RidesId ride : BusParkData::parkRidesUnlockSeq) {
        const int slot = RidesIdExt::ConvertToSlotId(ride);
        EXPECT_GT(wave.at(slot), std::exchange(last, wave.at(slot))) << slot;
        const bool comesStaffed = ride == RidesId::TOLIET || ride == RidesId::COLA;
        EXPECT_NE(wave.contains(slot + 2), comesStaffed) << "staff post of " << slot;
    }

    BigInt money, stars;
    for (const auto& [slot, info] : tables.slots()) {
        // Slots of the same wave as the first ride are counted too, so the sums cover whatever a
        // player could have bought by then.
        if (wave[slot] <= wave[SlotId::SLOT_R1]) (info.currencyType == kCurrencyStars ? stars : money) += info.costBig;
    }
    EXPECT_LE(money, 100) << "a new player can always reach the first ride";
    EXPECT_LE(stars, 30);
}

TEST(ShippedTables, EveryLevelRaisesTheTicketAndTheRidesReachTheLastStarLevel) {
    const BalanceTables tables = Shipped();
    int stars = 0;
    for (const RidesId ride : BusParkData::BUNUS_LEVEL_AMUSEMENT_RIDES) {
        const RideLevels& levels = *tables.GetRideUpgradeData(ride);
        ASSERT_EQ(levels.size(), 50u);
        for (size_t i = 1; i < levels.size(); ++i) {
            EXPECT_GT(levels[i].priceBig, levels[i - 1].priceBig);
            EXPECT_GT(levels[i].upCostBig, levels[i - 1].upCostBig);
            EXPECT_EQ(levels[i].x2, levels[i].lv % 10 == 0);
            EXPECT_EQ(levels[i].x2, levels[i].priceBig == levels[i - 1].priceBig * 2);
            // The first row's stars are left out; the others, over all these rides, must come to
            // the 1200 that level 20 takes.
            stars += levels[i].star;
        }
        EXPECT_EQ((*tables.GetRideUpgradeAttrData(ride))[RidesAttrType::ADD_MAX_TOURIST].size(), 3u);
    }
    EXPECT_EQ(ParkStarCfg::GetStarLevel(stars), 20);
}

}  // namespace
}  // namespace quindle
