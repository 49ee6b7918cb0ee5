/*
 * Turns the three balance tables from JSON into the maps that the park looks its numbers up in.
 * The constructor walks each table through ForEachRow, which hands every row to the Add method for
 * its kind and puts the table and row into an error's text. A row with a "series" stands for many:
 * the Add method stores the row itself, then derives the rest from it, with GrowingCost supplying
 * the costs. Once built, the maps are only read, through pointers into them.
 */
#include "game/state/balance_tables.h"

#include <charconv>
#include <ranges>

namespace quindle {
namespace {

// Bounds the exponent as written, before the decimals are taken off it, since ParseTableAmount
// spells the power of ten out digit by digit.
constexpr int kMaxExponent = 1000;

// Takes the whole text or throws. from_chars stops at the first character that doesn't fit, so
// "12a" leaves the end short, while " 5", "+5" and a number too big for int set the error.
int ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) throw ContentError("\"{}\" is no whole number", text);
    return number;
}

BigInt AmountOf(const Json& row, std::string_view key) {
    return At(key, [&] { return ParseTableAmount(row[key].AsString()); });
}

int IntOf(const Json& row, std::string_view key) {
    return At(key, [&] { return row[key].AsInt(); });
}

// Cuts a computed cost to its first three digits, as the screens show it.
BigInt ThreeDigits(const BigInt& amount) {
    // The unit grows until fewer than four digits stand above it, and the division drops the rest:
    // 123456 stops at unit 1000 and gives 123000. Amounts below 1000 come back unchanged.
    BigInt unit = 1;
    while (amount / unit >= 1000) unit *= 10;
    return amount / unit * unit;
}

// The costs of a series, each `costGrowth` percent of the one before.
class GrowingCost {
public:
    // The first cost belongs to the row already stored, so the first Next() gives the second cost.
    // Below 100 percent, costs would fall from step to step.
    GrowingCost(const BigInt& first, const Json& series) : _exact(first), _percent(IntOf(series, "costGrowth")) {
        Require(_percent >= 100, "costGrowth is a percentage of 100 or more");
    }

    // The running cost is kept as an exact fraction and only the result is cut, so rounding
    // doesn't build up. From 1000 at 115 percent come 1150, 1320 (of 1322.5) and 1520 (of
    // 1520.875); growing the cut 1320 instead would give 1510.
    BigInt Next() {
        _exact *= _percent;
        _divisor *= 100;
        return ThreeDigits(_exact / _divisor);
    }

private:
    BigInt _exact;
    BigInt _divisor = 1;
    int _percent;
};

// Rows are counted from 1. The id is dumped as raw JSON, so a row whose id has the wrong type can
// still be named, and a row that is no record is labelled "missing" instead of being searched for
// a key.
template <class AddRow>
void ForEachRow(std::string_view name, const Json& table, std::string_view idKey, AddRow addRow) {
    At(name, [&] {
        int number = 0;
        for (const Json& row : table.items()) {
            const std::string id = row.IsRecord() ? row[idKey].Dump() : "missing";
            At(fmt::format("row {} ({} {})", ++number, idKey, id), [&] { addRow(row); });
        }
    });
}

// The pointer aims into the map itself and lasts only as long as the entry does.
template <class Map>
const Map::mapped_type* FindIn(const Map& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

// Works in whole numbers throughout, so large amounts lose nothing to floating point. "2.5E3"
// becomes the digits 25 and the exponent 3 - 1 = 2, hence 25 * 100 = 2500.
BigInt ParseTableAmount(std::string_view text) {
    const size_t mark = text.find_first_of("eE");
    std::string digits(text.substr(0, mark));
    int exponent = 0;
    // Steps over a plus sign, which ParseInt would refuse.
    if (mark != text.npos)
        exponent = ParseInt(text.substr(text.substr(mark + 1).starts_with('+') ? mark + 2 : mark + 1));
    if (exponent < -kMaxExponent || exponent > kMaxExponent) throw ContentError("\"{}\" is out of range", text);
    if (const size_t point = digits.find('.'); point != digits.npos) {
        digits.erase(point, 1);
        // With the point gone, size minus point is the number of decimals, and each lowers the
        // exponent by one.
        exponent -= static_cast<int>(digits.size() - point);
    }
    // Also catches a second point and a minus sign, so no amount is negative. The unchecked
    // dereference of TryParse below relies on this test.
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) {
        throw ContentError("\"{}\" is no amount", text);
    }

    const BigInt amount = *BigInt::TryParse(digits);
    const BigInt power = *BigInt::TryParse("1" + std::string(std::abs(exponent), '0'));
    if (exponent >= 0) return amount * power;
    // "1.50E1" is 150 / 10 and passes as 15; "1.25E1" leaves a remainder of 5 and is refused.
    if (!(amount % power).isZero()) throw ContentError("\"{}\" is not whole", text);
    return amount / power;
}

BalanceTables::BalanceTables(const Json& slots, const Json& rideLevels, const Json& rideAttrs) {
    ForEachRow("ride level table", rideLevels, "rideId", [this](const Json& row) { AddLevels(row); });
    ForEachRow("ride attribute table", rideAttrs, "rideId", [this](const Json& row) { AddAttrSteps(row); });
    ForEachRow("slot table", slots, "numSlot", [this](const Json& row) { AddSlot(row); });
}

void BalanceTables::AddSlot(const Json& row) {
    row.AllowOnly({"numSlot", "cost", "currencyType", "preSlots", "minStarLv", "getStar", "preStarCnt", "minGameLv"});
    RidesSlotInfo info{.numSlot = IntOf(row, "numSlot"),
                       .costBig = AmountOf(row, "cost"),
                       .currencyType = row.Get("currencyType", kCurrencyMoney),
                       .arrPreSlot = {},
                       .minStarLv = row.Get("minStarLv", 0),
                       .getStar = row.Get("getStar", 0),
                       .preStarCnt = row.Get("preStarCnt", 0),
                       .minGameLv = row.Get("minGameLv", 0)};
    // A pad opens its slot on being paid, and nothing can be paid towards 0.
    Require(!info.costBig.isZero(), "a slot cannot cost 0");
    const std::string preSlots = row.Get("preSlots", "");
    // Only commas part the numbers: "3,4" gives 3 and 4, while "3, 4" fails on the blank.
    for (const auto part : std::views::split(preSlots, ',')) {
        info.arrPreSlot.push_back(At("preSlots", [&] { return ParseInt({part.begin(), part.end()}); }));
    }
    // emplace leaves an existing entry alone and reports false, which is how a repeated slot is
    // noticed.
    Require(dicSlotInfo.emplace(info.numSlot, info).second, "the slot is listed twice");
}

// Rows of one ride add to the same list in table order, so that order decides which level a row
// is.
void BalanceTables::AddLevels(const Json& row) {
    row.AllowOnly({"rideId", "lv", "price", "upCost", "star", "x2", "series"});
    RideLevels& levels = dicRideUpgradeData[IntOf(row, "rideId")];
    ParkUpgradeLevelData level{.rideId = IntOf(row, "rideId"),
                               .lv = row.Get("lv", static_cast<int>(levels.size()) + 1),
                               .priceBig = AmountOf(row, "price"),
                               .upCostBig = AmountOf(row, "upCost"),
                               .star = row.Get("star", 0),
                               .x2 = row.Get("x2", false)};
    // Stores a copy; from here on the local level is the template that each further level is
    // derived from.
    levels.push_back(level);
    if (!row.Has("series")) return;

    const Json& series = row["series"];
    series.AllowOnly({"levels", "priceStep", "costGrowth", "x2Every", "x2Star"});
    const int x2Every = series.Get("x2Every", 0);
    const int plainStar = level.star;
    BigInt priceStep = IntOf(series, "priceStep");
    GrowingCost cost(level.upCostBig, series);
    // Starts at 1 because the row itself is the first of the series: "levels" of 10 adds nine.
    for (int made = 1; made < IntOf(series, "levels"); ++made) {
        ++level.lv;
        // A level whose number divides by x2Every doubles the price instead of adding the step,
        // and doubles the step for later levels. With price 10, step 2 and x2Every 5, levels 1 to
        // 6 cost 10, 12, 14, 16, 32 and 36.
        level.x2 = x2Every > 0 && level.lv % x2Every == 0;
        level.priceBig += level.x2 ? level.priceBig : priceStep;
        if (level.x2) priceStep *= 2;
        level.star = level.x2 ? series.Get("x2Star", plainStar) : plainStar;
        level.upCostBig = cost.Next();
        levels.push_back(level);
    }
}

void BalanceTables::AddAttrSteps(const Json& row) {
    row.AllowOnly({"rideId", "attrType", "addVal", "price", "series"});
    const int type = IntOf(row, "attrType");
    // Must come before the cast, because the type then serves as an index into the ride's lists.
    Require(type >= 0 && type < static_cast<int>(RidesAttrType::MAX), "attrType runs from 0 to 4");
    RideUpgradeAttrData step{IntOf(row, "rideId"), static_cast<RidesAttrType>(type), row.Get("addVal", 0),
                             AmountOf(row, "price")};
    auto& steps = dicRideUpgradeAttrData[step.rideId][step.attrType];
    steps.push_back(step);
    if (!row.Has("series")) return;

    const Json& series = row["series"];
    series.AllowOnly({"steps", "costGrowth"});
    GrowingCost cost(step.priceBig, series);
    // The steps of a series differ in price alone; each repeats the row's addVal.
    for (int made = 1; made < IntOf(series, "steps"); ++made) {
        step.priceBig = cost.Next();
        steps.push_back(step);
    }
}

const RidesSlotInfo* BalanceTables::GetSlotInfo(int slotId) const {
    return FindIn(dicSlotInfo, slotId);
}

const RideLevels* BalanceTables::GetRideUpgradeData(RidesId id) const {
    return FindIn(dicRideUpgradeData, static_cast<int>(id));
}

const RideAttrSteps* BalanceTables::GetRideUpgradeAttrData(RidesId id) const {
    return FindIn(dicRideUpgradeAttrData, static_cast<int>(id));
}

}  // namespace quindle
