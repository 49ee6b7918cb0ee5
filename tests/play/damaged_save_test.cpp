// Whatever a saved value has become, the game starts, says what it reset, keeps the other values and can be played.
#include <atomic>
#include <bit>
#include <functional>
#include <numeric>
#include <random>
#include <thread>

#include "engine/assets/files.h"
#include "engine/storage/prefs_database.h"
#include "play/park.h"
#include "play/saves.h"
#include "support/save_file.h"

// The game's list of its keys, which the salvage knows damaged names by; it needs nothing of the layer it belongs to.
#include QUINDLE_PREFS_DEF

namespace quindle {
namespace {

// A sound value for every key that the late save lacks. Records and lists are stored as their text.
constexpr std::string_view kOtherKeys = R"({
    "DataUpdateVersion": 2, "installation_utc": "1767000000", "coin_cnt": 5, "money_robot_big": "700",
    "daily_reset": {"LoginDay": 3, "LastLoginUtc": 1767100000, "JoinGameCnt": 2, "HasSign": 0},
    "free_gem_utc": "1767000000", "park_star_cnt": 120, "island_star_cnt": 40, "game_type": 1,
    "rides_up_attr": [{"rideId": 1, "maxTrIdx": 1, "profitIdx": 1}, {"rideId": 2, "maxTrIdx": 2, "profitIdx": 0}],
    "balloon_normal": 7, "balloon_vip": 3, "hat_in_store": 5, "cola_in_store": 9,
    "cur_unlocked_vehicle": 2, "unlocked_park_vehicle": {"Items": [2]}, "try_vehicle": 1,
    "tourist_data": {"lstTouristData": [{"markToured": 1, "markVip": 0, "markType": 0, "orderId": -1},
                                        {"markToured": 3, "markVip": 2, "markType": 1, "orderId": 4}]},
    "items_inst": {"lstItems": [{"id": 1, "num": 4}], "lstItems4Check": [1]},
    "counter_offline": {"cost": 5, "earn": 9, "dur": 30, "cutTicket": 2},
    "tycoon_exp": 10, "tycoon_lv": 2, "bus_buy_info": 7, "bus_using": 2, "quest_mark": "111",
    "global_buffer": {"durSegway": 20, "durExciting": 20, "perfitSuperPack": 0, "durProfit": 20},
    "toilet_info": {"lstToiletInfo": [{"paper": 3, "pollut": 1}, {"paper": 0, "pollut": 2}]},
    "toilet_cleaner_time": 90, "next_fire_time": 200, "cnt_fire_complete": 1,
    "has_buy_no_ad": 0, "purchased_items": {"Items": ["gems"]}, "discounted_product_idx": 1,
    "discount_end_time": 1767270000, "accu_paid_0_025": 1, "accu_paid_0_045": 1,
    "sfx_mute": 1, "music_mute": 1, "vibrate": 1, "langue_code": "en_US", "offline_consent": 1,
    "zenkora_installation_utc": "1767000000", "zenkora_installation_country": "US", "zenkora_app_set_id": 1,
    "zenkora_google_install": {"utm_source": "a"}, "zenkora_fb_link_cache": "quindle://park",
    "zenkora_total_accumulate_paid": 0.5, "zenkora_threshold_index": 0.004, "zenkora_ad_profile_info": {}
})";

// Of these a launch reads only whether they are there, or nothing, so it has nothing to say about them.
const std::set<std::string> kUnread = {"coin_cnt",         "try_vehicle", "accu_paid_0_025",    "accu_paid_0_045",
                                       "offline_consent",  "langue_code", "zenkora_app_set_id", "counter_offline",
                                       "tycoon_exp",       "tycoon_lv",   "quest_mark",         "toilet_cleaner_time",
                                       "cnt_fire_complete"};
// What the player would miss most. A visit to the park changes none of them.
constexpr const char* kWitnesses[] = {"gem_cnt",       "bus_buy_info",  "island_star_cnt", "island_region_unlocked",
                                      "park_star_cnt", "rides_up_attr", "sfx_mute",        "installation_utc"};

enum class Damage { Rubbish, WrongType, Negative, Huge, Largest, Zero, OddRecords };

void PrintTo(Damage damage, std::ostream* out) {
    *out << std::array{
        "Rubbish", "WrongType", "Negative", "Huge", "Largest", "Zero", "OddRecords"}[static_cast<int>(damage)];
}

// The other damages may also leave a value that the game takes as it is, or starts afresh from as it would anyway.
bool IsImpossible(Damage damage) {
    return damage <= Damage::Huge;
}

bool IsComposite(const Json& value) {
    return value.IsRecord() || value.IsArray();
}

// With records and lists as such, not as texts.
Json SoundSave() {
    Json save = SaveAt(Stage::Late);
    save.Set("rides_inst", Json::Parse(save["rides_inst"].AsString()));
    for (Json& slot : save.Find("rides_inst")->Find("allRides")->items()) {
        slot.Set("payed", 0);
        slot.Set("payedStr", "0");
    }
    const Json others = Json::Parse(kOtherKeys);
    for (const auto& [key, value] : others.members()) save.Set(key, value);
    return save;
}

Json SpoilSimple(const Json& value, Damage damage) {
    const auto inKind = [&value](const Json& number) { return value.IsString() ? Json(number.Dump()) : number; };
    switch (damage) {
        case Damage::Rubbish:
            return "{\"\x01\xc3\xbf%s{0}[b]<";
        case Damage::WrongType:
            return value.IsNumber() ? Json("12") : Json(1.5);
        case Damage::Negative:
            return inKind(-2'000'000'000);
        case Damage::Huge:
            return value.IsString() ? Json(std::string(400, '9')) : value.IsInteger() ? Json(INT64_MAX) : Json(1e300);
        case Damage::Largest:
            return inKind(INT32_MAX);
        case Damage::Zero:
            return inKind(0);
        case Damage::OddRecords:
            break;
    }
    return value;
}

// The record stays well-formed. Slots keep their numbers, or the rest of theirs would never be looked at.
Json SpoilContents(Json value, Damage damage) {
    if (value.IsRecord()) {
        for (auto& [key, member] : value.members()) {
            if (key != "numSlot" && key != "rideId") member = SpoilContents(member, damage);
        }
    } else if (value.IsArray()) {
        for (Json& item : value.items()) item = SpoilContents(item, damage);
        if (damage != Damage::OddRecords) return value;
        const Json strays = Json::Parse(R"([null, [], 7, "x", {}, {"numSlot": -4, "rideId": -4, "utcUnlocked": "1"},
                                            {"numSlot": 77777, "rideId": 77777, "utcUnlocked": "1"}])");
        const Json::Items sound = value.items();
        for (int copy = 0; copy < 100; ++copy) value.items().insert(value.items().end(), sound.begin(), sound.end());
        value.items().insert(value.items().begin(), strays.items().begin(), strays.items().end());
    } else {
        return SpoilSimple(value, damage);
    }
    return value;
}

Json Stored(const Json& value) {
    return IsComposite(value) ? Json(value.Dump()) : value;
}

// The value as a whole, and for a record also what it holds.
Json::Items SpoiltForms(const Json& sound, Damage damage) {
    Json::Items forms;
    if (damage != Damage::OddRecords) forms.push_back(SpoilSimple(Stored(sound), damage));
    if (IsComposite(sound)) forms.push_back(SpoilContents(sound, damage).Dump());
    return forms;
}

void Launch(Game& game, const Json& save, const Json& spoilt) {
    for (const auto& [key, value] : save.members()) game.Set(key, Stored(spoilt.Has(key) ? spoilt[key] : value));
    park::Enter(game);
    ExpectNoErrors(game);
}

// A number may come back written as a real.
bool IsSame(const Json& found, const Json& stored) {
    return found.IsNumber() && stored.IsNumber() ? found.AsDouble() == stored.AsDouble() : found == stored;
}

// Whether putting `spoilt` right may rightly change `other` too: the two halves of the offer that runs, and the
// version of the whole save, below which older values are brought up to date.
bool MayFollow(const std::string& other, const std::string& spoilt) {
    static const std::set<std::pair<std::string, std::string>> kHalves = {
        {"discounted_product_idx", "discount_end_time"}, {"discount_end_time", "discounted_product_idx"}};
    return other == spoilt || spoilt == "DataUpdateVersion" || kHalves.contains({other, spoilt});
}

// The keys that a visit to the park leaves as they were, so that the game changed one of them only to mend it.
std::set<std::string> UntouchedByAVisit(const Json& save) {
    Game game;
    Launch(game, save, Json::Record());
    std::set<std::string> untouched;
    for (const auto& [key, value] : save.members()) {
        if (IsSame(game.Pref(key), Stored(value))) untouched.insert(key);
    }
    return untouched;
}

const auto kDamages = testing::Values(Damage::Rubbish, Damage::WrongType, Damage::Negative, Damage::Huge,
                                      Damage::Largest, Damage::Zero, Damage::OddRecords);

using DamagedSave = testing::TestWithParam<Damage>;
TEST_P(DamagedSave, WithAllOtherKeysSpoiltAtOnceTheBuiltParkCanBePlayed) {
    const Json save = SoundSave();
    Json spoilt = Json::Record();
    for (const auto& [key, value] : save.members()) {
        const Json::Items forms = SpoiltForms(value, GetParam());
        if (!forms.empty() && key != "rides_inst" && key != "island_region_unlocked") spoilt.Set(key, forms.back());
    }
    Game game;
    Launch(game, save, spoilt);
    ExpectToCarryOn(game);
}
INSTANTIATE_TEST_SUITE_P(DamagedSave, DamagedSave, kDamages, testing::PrintToStringParamName());

using LongDamagedSave = testing::TestWithParam<Damage>;
TEST_P(LongDamagedSave, EachKeyInTurnCostsOnlyItself) {
    const Json save = SoundSave();
    const std::set<std::string> untouched = UntouchedByAVisit(save);
    for (const auto& [key, value] : save.members()) {
        for (const Json& form : SpoiltForms(value, GetParam())) {
            SCOPED_TRACE(fmt::format("{} = {:.200}", key, form.Dump()));
            Game game;
            EXPECT_NO_THROW({
                Launch(game, save, Json::Record({{key, form}}));
                for (const char* witness : kWitnesses) {
                    if (witness == key) continue;
                    EXPECT_EQ(game.Pref(witness), Stored(save[witness])) << witness;
                }
                for (const std::string& other : untouched) {
                    if (MayFollow(other, key)) continue;
                    EXPECT_TRUE(IsSame(game.Pref(other), Stored(save[other]))) << other;
                }
                // A value that the game put right is named in the log.
                if (IsImpossible(GetParam()) && untouched.contains(key) && !IsSame(game.Pref(key), form)) {
                    EXPECT_THAT(game.Do("log").Dump(), testing::HasSubstr(key))
                        << "it became " << game.Pref(key).Dump();
                }
                // These decide what stands in the park, and so whether the player can get on.
                if (key == "rides_inst" || key == "island_region_unlocked" || key == "guide_mark")
                    ExpectToCarryOn(game);
                game.Quit();
            });
        }
    }
}
INSTANTIATE_TEST_SUITE_P(LongDamagedSave, LongDamagedSave, kDamages, testing::PrintToStringParamName());

TEST(DamagedKeys, TheLogNamesEachOneThatWasReset) {
    const Json save = SoundSave();
    Json spoilt = Json::Record();
    for (const auto& [key, value] : save.members()) spoilt.Set(key, SpoilSimple(Stored(value), Damage::WrongType));
    Game game;
    Launch(game, save, spoilt);
    std::string log = game.Do("log").Dump();
    // Some keys are read only by what stands in the park.
    spoilt.Erase("rides_inst");
    Game built;
    Launch(built, save, spoilt);
    log += built.Do("log").Dump();
    for (const auto& [key, value] : save.members())
        EXPECT_TRUE(kUnread.contains(key) || log.find(key) != log.npos) << key;
}

TEST(DamagedKeys, ARecordOfTheWrongShapeIsNamedToo) {
    const Json save = SoundSave();
    for (const char* key : {"daily_reset", "tourist_data"}) {
        for (const char* shape : {"{}", R"({"Other": 1})", "null"}) {
            SCOPED_TRACE(fmt::format("{} = {}", key, shape));
            Game game;
            Launch(game, save, Json::Record({{key, shape}}));
            EXPECT_THAT(game.Do("log").Dump(), testing::HasSubstr(key));
        }
    }
}

TEST(DamagedKeys, TheseTestsKnowEveryKeyThatIsWritten) {
    const Json save = SoundSave();
    Game game({"--size", "90x160"});
    Launch(game, save, Json::Record());
    EXPECT_THAT(game.Do("log").Dump(), testing::Not(testing::ContainsRegex("saved|preference")));
    game.Do("monkey 200");
    game.Quit();
    for (const auto& [key, value] : PrefsDatabase(game.folder() / "prefs.db").ReadAll())
        EXPECT_TRUE(save.Has(key)) << key;
}

Json AsJson(const PrefValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

// The index gives the row its sound name. Nothing in the file tells which of the two copies of the name is damaged,
// so the row's own stands too.
TEST(DamagedTable, ANameDamagedInItsRowKeepsItsValue) {
    Game game;
    const PrefTable sound = PlayedSave(game);
    ASSERT_NE(sound.at("coin_cnt_big"), PrefValue("0"));
    FlipInTable(game.folder() / "prefs.db", "coin_cnt_big", 3 * 8 + 2);
    EXPECT_EQ(game.Pref("coin_cnt_big"), AsJson(sound.at("coin_cnt_big")));
    const std::string log = game.Do("log").Dump();
    // The damaged name is kept too, but it is none of the game's keys.
    EXPECT_THAT(log, testing::HasSubstr(fmt::format(
                         "{} keys of the game and 1 other name of the damaged save were kept and none was lost",
                         sound.size())));
    game.Kill();
    PrefTable expected = sound;
    expected.emplace("coij_cnt_big", sound.at("coin_cnt_big"));
    EXPECT_EQ(PrefsDatabase(game.folder() / "prefs.db").ReadAll(), expected);
    EXPECT_EQ(game.Boot()["money"], AsJson(sound.at("coin_cnt_big")));
}

// Each round flips bits in the table's pages; every key that a lookup by its name still reads as it was is kept.
TEST(DamagedTable, RandomBitFlipsKeepWhatALookupByNameReads) {
    Game game;
    const PrefTable sound = PlayedSave(game);
    const std::filesystem::path save = game.folder() / "prefs.db";
    const std::string soundBytes = ReadFile(save).value();
    const std::vector<int> pages = TablePages(save);
    std::mt19937 chance(3);
    for (int round = 0; round < 12; ++round) {
        std::string bytes = soundBytes;
        FlipBits(bytes, pages, 8, chance);
        std::filesystem::remove(game.folder() / "prefs.db.damaged");
        WriteFile(save, bytes);
        std::set<std::string> readable;
        for (const auto& [key, value] : sound) {
            if (LookUp(save, key) == value) readable.insert(key);
        }
        for (const std::string& key : readable)
            EXPECT_EQ(game.Pref(key), AsJson(sound.at(key))) << key << " in round " << round;
        game.Kill();
    }
}

// A damage at random anywhere in the file, judged against what the game wrote and the damaged file's own rows.
void DamageAnywhere(std::string& bytes, std::mt19937& chance) {
    const int pages = static_cast<int>(bytes.size() / kSavePageSize);
    const int page = std::uniform_int_distribution<int>(1, pages)(chance);
    std::vector<int> every(pages);
    std::iota(every.begin(), every.end(), 1);
    switch (std::uniform_int_distribution<int>(0, 3)(chance)) {
        case 0:
            FlipBits(bytes, every, 1, chance);
            break;
        case 1:
            FlipBits(bytes, every, std::uniform_int_distribution<int>(2, 12)(chance), chance);
            break;
        case 2:
            ZeroPage(bytes, page);
            break;
        default:
            ScramblePage(bytes, page, chance);
    }
}

// A damage of the save beside the game: first what the save goes through while still sound, if anything, then what
// is done to its bytes.
struct SaveDamage {
    std::string name;
    std::function<void(const std::filesystem::path& save, PrefTable& written)> change;
    std::function<void(std::string& bytes, const SaveLayout& layout)> damage;
    // Whether it costs no key, or only keys whose rows do not read.
    bool keepsEveryKey = false;
    // Of a damage that costs no key: those it may cost, which are never given another value, and those whose values
    // go on in a page that was moved, which may keep what that page reads as.
    std::set<std::string> mayLose;
    std::set<std::string> mayMisread;
    // Whether it leaves every cell as it was written, so that the rows written are the file's rows, and the only ones:
    // SQLite, reading a leaf whose cell count is damaged, may read rows made of other rows' bytes.
    bool keepsEveryCell = false;
};

// A bit of the money's name in its row, and the page of the index that holds it: nothing in the file says what the
// name was, but the game knows its keys.
void DamageTheMoneysName(std::string& bytes, const SaveLayout& layout) {
    std::vector<int> table = layout.leaves;
    table.insert(table.end(), layout.overflow.begin(), layout.overflow.end());
    const int row = PageHolding(bytes, table, "coin_cnt_big");
    const int entry = PageHolding(bytes, layout.indexLeaves, "coin_cnt_big");
    ASSERT_TRUE(row && entry);
    // coin_bnt_big.
    bytes[bytes.find("coin_cnt_big", static_cast<size_t>(row - 1) * kSavePageSize) + 5] ^= 0x01;
    ZeroPage(bytes, entry);
}

// Every kind of damage there is a test for, in turn. The random ones draw their own chance from `chance`, so that they
// are the same in whatever order they are tried.
std::vector<SaveDamage> EveryDamage(const SaveLayout& layout, std::mt19937& chance, bool withIndexRounds) {
    std::vector<SaveDamage> damages;
    for (const PageOneFlip& flip : kHeaderFlips) {
        damages.push_back({fmt::format("header: {}", flip.name),
                           {},
                           [&flip](std::string& bytes, const SaveLayout&) { FlipOnPageOne(bytes, flip); },
                           true});
    }
    for (const PageOneFlip& flip : kSchemaFlips) {
        damages.push_back({fmt::format("schema: {}", flip.name),
                           {},
                           [&flip](std::string& bytes, const SaveLayout&) { FlipOnPageOne(bytes, flip); },
                           true});
    }
    if (layout.leaves.size() >= 30) damages.push_back({"two long stretches around a sound leaf", {}, ZeroTwoStretches});
    damages.push_back({"a stale page of the index", PutBackAStaleIndexPage, {}});
    damages.push_back({"deleted rows on the freelist and a live leaf zeroed",
                       [](const std::filesystem::path& save, PrefTable&) { DeleteRowsOntoTheFreelist(save, 5000); },
                       [](std::string& bytes, const SaveLayout& layout) {
                           ZeroPage(bytes, layout.leaves[layout.leaves.size() / 2]);
                       }});
    damages.push_back({"the money's name", {}, DamageTheMoneysName, true});
    // Forty anywhere, then twenty in the key index alone, whose damage once gave keys the values of others.
    for (int round = 0; round < 40; ++round) {
        damages.push_back(
            {fmt::format("anywhere, round {}", round), {}, [seed = chance()](std::string& bytes, const SaveLayout&) {
                 std::mt19937 own(seed);
                 DamageAnywhere(bytes, own);
             }});
    }
    for (int round = 0; withIndexRounds && round < 20; ++round) {
        damages.push_back({fmt::format("in the index, round {}", round),
                           {},
                           [seed = chance()](std::string& bytes, const SaveLayout& layout) {
                               std::mt19937 own(seed);
                               std::vector<int> index = layout.indexLeaves;
                               index.insert(index.end(), layout.indexInterior.begin(), layout.indexInterior.end());
                               FlipBits(bytes, index, std::uniform_int_distribution<int>(1, 8)(own), own);
                           }});
    }
    return damages;
}

// A sound save, to be damaged: its bytes, its pages and its rows.
struct SoundFile {
    std::string bytes;
    SaveLayout layout;
    std::vector<TableCell> cells;
    PrefTable written;
};

std::vector<std::pair<int, int>> EveryPairOf(int pages) {
    std::vector<std::pair<int, int>> pairs;
    for (int a = 1; a <= pages; ++a) {
        for (int b = a + 1; b <= pages; ++b) pairs.emplace_back(a, b);
    }
    return pairs;
}

std::vector<std::pair<int, int>> PairsAtRandom(int pages, int count, std::mt19937& chance) {
    std::vector<std::pair<int, int>> pairs;
    std::uniform_int_distribution<int> page(1, pages);
    while (static_cast<int>(pairs.size()) < count) {
        const int a = page(chance);
        const int b = page(chance);
        const std::pair pair(std::min(a, b), std::max(a, b));
        if (a != b && std::ranges::find(pairs, pair) == pairs.end()) pairs.push_back(pair);
    }
    return pairs;
}

// Two pages trade places. Every row is still in the file, whole; only a value that goes on in a moved overflow page
// no longer reads as it did.
std::vector<SaveDamage> Swaps(const SoundFile& sound, std::span<const std::pair<int, int>> pairs) {
    std::vector<SaveDamage> damages;
    for (const auto& [a, b] : pairs) {
        std::set<std::string> moved;
        for (const TableCell& cell : sound.cells) {
            if (std::ranges::count(cell.overflow, a) + std::ranges::count(cell.overflow, b)) moved.insert(cell.name);
        }
        damages.push_back({.name = fmt::format("pages {} and {} swapped", a, b),
                           .damage = [a, b](std::string& bytes, const SaveLayout&) { SwapPages(bytes, a, b); },
                           .keepsEveryKey = true,
                           .mayMisread = moved});
    }
    return damages;
}

// A live leaf that the freelist names, or that lies on a free page's number: the first, one in the middle and the
// last. The save has free pages, which hold only zeros, as the game leaves them.
std::vector<SaveDamage> LeavesOnTheFreelist() {
    enum class Where { HeaderFreelist, TrunkPage, MovedOntoAFreePage, MovedOntoTheTrunk };
    constexpr std::pair<Where, const char*> kWays[] = {
        {Where::HeaderFreelist, "named by the header's freelist"},
        {Where::TrunkPage, "named by a trunk page"},
        {Where::MovedOntoAFreePage, "moved onto a free page, its place zeroed"},
        {Where::MovedOntoTheTrunk, "moved onto the freelist's trunk page, its place zeroed"},
    };
    std::vector<SaveDamage> damages;
    for (const auto& [where, description] : kWays) {
        for (const auto& [which, part] : {std::pair("first", 0), std::pair("middle", 1), std::pair("last", 2)}) {
            damages.push_back({fmt::format("the {} live leaf {}", which, description),
                               [](const std::filesystem::path& save, PrefTable&) { FreeZeroedPages(save, 3000); },
                               [where, part](std::string& bytes, const SaveLayout& layout) {
                                   const int leaf = layout.leaves[(layout.leaves.size() - 1) * part / 2];
                                   const Freelist freelist = FreelistOf(bytes);
                                   ASSERT_FALSE(freelist.trunks.empty() || freelist.leaves.empty());
                                   const int trunk = freelist.trunks.front();
                                   const int free = freelist.leaves[freelist.leaves.size() / 2];
                                   const size_t trunkAt = static_cast<size_t>(trunk - 1) * kSavePageSize;
                                   switch (where) {
                                       case Where::HeaderFreelist:
                                           WriteBigEndian(bytes, 32, 4, leaf);
                                           return;
                                       case Where::TrunkPage:
                                           WriteBigEndian(bytes, trunkAt + 8, 4, leaf);
                                           return;
                                       case Where::MovedOntoAFreePage:
                                       case Where::MovedOntoTheTrunk: {
                                           const int onto = where == Where::MovedOntoAFreePage ? free : trunk;
                                           SwapPages(bytes, leaf, onto);
                                           ZeroPage(bytes, leaf);
                                           return;
                                       }
                                   }
                               },
                               true});
        }
    }
    return damages;
}

// The payload size at the head of each of these cells, larger or smaller than the record that follows. A row kept
// from a cell that says it is smaller has its own value or none. Cells whose payload goes on in overflow pages, and
// sizes that do not fit in the bytes of the cell's own, are left out.
std::vector<SaveDamage> PayloadSizes(std::span<const TableCell> cells) {
    constexpr int kLargestOnItsPage = kSavePageSize - 35;
    std::vector<SaveDamage> damages;
    for (const TableCell& cell : cells) {
        for (const int change : {1, 9, 40, -1}) {
            const uint64_t size = cell.payloadSize + change;
            if (!cell.overflow.empty() || size > kLargestOnItsPage || VarintSize(size) != cell.sizeWidth) continue;
            damages.push_back(
                {.name = fmt::format("the payload size of {} (row {} on page {}) {:+}", cell.name, cell.rowid,
                                     cell.page, change),
                 .damage = [cell, size](std::string& bytes, const SaveLayout&) { SetPayloadSize(bytes, cell, size); },
                 .keepsEveryKey = true,
                 .mayLose = change < 0 ? std::set{cell.name} : std::set<std::string>{}});
        }
    }
    return damages;
}

// The header of each of these leaves, of the table or of the key index: its cell count one more, 37 more and past
// the page; its first freeblock, start of content and count of fragmented bytes at random; its type with each bit
// flipped. The cells themselves are whole.
std::vector<SaveDamage> LeafHeaders(std::span<const int> leaves, std::mt19937& chance) {
    struct Change {
        std::string name;
        size_t at;
        int width;
        std::function<uint32_t(uint32_t)> value;
    };
    std::vector<SaveDamage> damages;
    for (const int leaf : leaves) {
        std::vector<Change> changes = {
            {"its cell count +1", 3, 2, [](uint32_t count) { return count + 1; }},
            {"its cell count +37", 3, 2, [](uint32_t count) { return count + 37; }},
            {"its cell count past the page", 3, 2, [](uint32_t) { return kSavePageSize / 2; }},
        };
        for (const auto& [name, at, width] :
             {std::tuple("its first freeblock", 1, 2), std::tuple("its content start", 5, 2),
              std::tuple("its fragment count", 7, 1)}) {
            const uint32_t random = std::uniform_int_distribution<uint32_t>(0, (1u << (8 * width)) - 1)(chance);
            changes.push_back({fmt::format("{} {}", name, random), static_cast<size_t>(at), width,
                               [random](uint32_t) { return random; }});
        }
        for (int bit = 0; bit < 8; ++bit) {
            changes.push_back(
                {fmt::format("bit {} of its type", bit), 0, 1, [bit](uint32_t type) { return type ^ 1u << bit; }});
        }
        for (const Change& change : changes) {
            damages.push_back({.name = fmt::format("leaf {}: {}", leaf, change.name),
                               .damage =
                                   [leaf, change](std::string& bytes, const SaveLayout&) {
                                       const size_t at = PageHeaderAt(leaf) + change.at;
                                       WriteBigEndian(bytes, at, change.width,
                                                      change.value(ReadBigEndian(bytes, at, change.width)));
                                   },
                               .keepsEveryKey = true,
                               .keepsEveryCell = true});
        }
    }
    return damages;
}

bool IsOneBitApart(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    int bits = 0;
    for (size_t i = 0; i < a.size(); ++i) bits += std::popcount(static_cast<unsigned char>(a[i] ^ b[i]));
    return bits == 1;
}

// Each key of the game that the save holds, with one bit of its name flipped in its row, and the key index zeroed:
// only the game's list of its keys tells what the name was. The bit is the first one from the middle of the name on
// that leaves it one bit from no other key; `everyLetter` flips one in each letter in turn instead.
std::vector<SaveDamage> GameKeysOneBitOff(const SoundFile& sound, bool everyLetter) {
    const std::vector<std::string_view> keys(std::begin(PrefsDef::kAllKeys), std::end(PrefsDef::kAllKeys));
    const auto isClear = [&](const std::string& name) {
        return !sound.written.contains(name) &&
               std::ranges::count_if(keys, [&](std::string_view key) { return IsOneBitApart(name, key); }) == 1;
    };
    std::vector<SaveDamage> damages;
    for (const TableCell& cell : sound.cells) {
        if (std::ranges::find(keys, cell.name) == keys.end()) continue;
        const size_t letters = cell.name.size();
        for (size_t from = everyLetter ? 0 : letters / 2; from < (everyLetter ? letters : letters / 2 + 1); ++from) {
            for (size_t tried = 0; tried < 8 * letters; ++tried) {
                const size_t letter = (from + tried / 8) % letters;
                const int bit = static_cast<int>((letter * 3 + tried) % 8);
                std::string name = cell.name;
                name[letter] ^= static_cast<char>(1 << bit);
                if (!isClear(name)) continue;
                // The damaged name is told by where its bit is, not as text: it need not be valid UTF-8.
                damages.push_back(
                    {fmt::format("{} (row {} on page {}) with bit {} of byte {} flipped, the index zeroed", cell.name,
                                 cell.rowid, cell.page, bit, letter),
                     {},
                     [at = cell.nameAt + letter, bit](std::string& bytes, const SaveLayout& layout) {
                         bytes.at(at) ^= static_cast<char>(1 << bit);
                         for (const int page : layout.indexLeaves) ZeroPage(bytes, page);
                         for (const int page : layout.indexInterior) ZeroPage(bytes, page);
                     },
                     true});
                break;
            }
        }
    }
    return damages;
}

// Puts the damaged save beside the game, launches it and judges what the game keeps.
void LaunchOnDamaged(Game& game, const std::filesystem::path& sound, PrefTable written, const SaveDamage& damage) {
    SCOPED_TRACE(damage.name);
    const std::filesystem::path save = game.folder() / "prefs.db";
    for (const auto& entry : std::filesystem::directory_iterator(game.folder())) {
        if (entry.path().filename().string().starts_with("prefs.db")) std::filesystem::remove_all(entry.path());
    }
    std::filesystem::copy_file(sound, save);
    try {
        if (damage.change) damage.change(save, written);
        const std::vector<int64_t> rowids = Rowids(save);
        if (damage.damage) {
            std::string bytes = ReadFile(save).value();
            damage.damage(bytes, LayoutOf(save));
            WriteFile(save, bytes);
        }
        const std::string log = game.Do("log").Dump();
        game.Quit();
        const PrefTable kept = PrefsDatabase(save).ReadAll();
        if (std::filesystem::exists(game.folder() / "prefs.db.damaged") && !damage.keepsEveryCell) {
            ExpectHonestSalvage(kept, LostIn(log), written, game.folder() / "prefs.db.damaged", rowids,
                                damage.mayMisread);
        }
        if (damage.keepsEveryKey) ExpectEveryKeyKept(kept, written, damage.mayLose, damage.mayMisread);
        if (damage.keepsEveryCell) {
            std::vector<std::string> others;
            for (const auto& [name, value] : kept) {
                if (!written.contains(name)) others.push_back(name);
            }
            EXPECT_THAT(others, testing::IsEmpty()) << "were kept, though no row of the file holds them";
        }
        for (const auto& [name, value] : kept) {
            EXPECT_FALSE(name.starts_with(kDeletedPrefix)) << name << " was deleted, and came back";
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        game.Kill();
    }
}

// Each damage of the sound save, launched a few at a time, each game in a data folder of its own.
void LaunchEach(const std::filesystem::path& sound, const PrefTable& written, std::span<const SaveDamage> damages,
                const std::string& context) {
    constexpr int kGamesAtOnce = 4;
    std::atomic<size_t> next = 0;
    std::vector<std::thread> games;
    for (int i = 0; i < kGamesAtOnce; ++i) {
        games.emplace_back([&] {
            SCOPED_TRACE(context);
            Game game;
            for (size_t at; (at = next++) < damages.size();) LaunchOnDamaged(game, sound, written, damages[at]);
        });
    }
    for (std::thread& game : games) game.join();
}

// The played save with `count` rows more, made by SQLite in the game's schema: numbers and texts, as the game's own.
void AddRows(const std::filesystem::path& save, int count) {
    SaveFile db(save);
    db.Run("BEGIN");
    for (int row = 0; row < count; ++row) {
        db.Run(row % 2 ? fmt::format("INSERT INTO prefs(key, value) VALUES('extra_{:06}', {})", row, row * 7)
                       : fmt::format("INSERT INTO prefs(key, value) VALUES('extra_{:06}', '{:0>{}}')", row, row,
                                     8 + row % 40));
    }
    db.Run("COMMIT");
}

using DamagesOf = std::function<std::vector<SaveDamage>(const SoundFile& sound, int extraRows, std::mt19937& chance)>;

// The damages of a played save, and of the same with rows added: the game keeps what the file's pages still hold.
void DamageEachWay(std::initializer_list<int> extraRows, const DamagesOf& damagesOf) {
    Game game;
    PlayedSave(game, 1800);
    const ScratchFolder sounds;
    for (const int extra : extraRows) {
        const std::filesystem::path file = sounds.path() / fmt::format("sound-{}.db", extra);
        std::filesystem::copy_file(game.folder() / "prefs.db", file);
        AddRows(file, extra);
        SoundFile sound{.bytes = ReadFile(file).value(), .layout = LayoutOf(file)};
        sound.cells = TableCells(sound.bytes, sound.layout.leaves);
        sound.written = PrefsDatabase(file).ReadAll();
        ASSERT_NE(sound.written.at("coin_cnt_big"), PrefValue("0"));
        std::mt19937 chance(1800);
        LaunchEach(file, sound.written, damagesOf(sound, extra, chance), fmt::format("{} rows added", extra));
    }
}

std::vector<SaveDamage> EveryDamageOf(const SoundFile& sound, int extraRows, std::mt19937& chance) {
    return EveryDamage(sound.layout, chance, extraRows == 0);
}

int PagesOf(const SoundFile& sound) {
    return static_cast<int>(sound.bytes.size() / kSavePageSize);
}

// Every `step`th of the items, from the first.
template <typename T>
std::vector<T> EveryNth(std::span<const T> items, size_t step) {
    std::vector<T> some;
    for (size_t i = 0; i < items.size(); i += step) some.push_back(items[i]);
    return some;
}

// All of a small save, and a sample of a large one: every pair of its first pages and pairs at random, a cell of each
// few hundred, three leaves of the table and one of the index.
std::vector<SaveDamage> MovedPagesAndDamagedCells(const SoundFile& sound, int extraRows, std::mt19937& chance) {
    const bool isSmall = extraRows == 0;
    std::vector<std::pair<int, int>> pairs = EveryPairOf(isSmall ? PagesOf(sound) : 8);
    if (!isSmall) std::ranges::copy(PairsAtRandom(PagesOf(sound), 40, chance), std::back_inserter(pairs));
    std::vector<int> leaves = sound.layout.leaves;
    if (!isSmall) leaves = {leaves.front(), leaves[leaves.size() / 2], leaves.back()};
    leaves.push_back(sound.layout.indexLeaves.front());
    if (isSmall) leaves.insert(leaves.end(), sound.layout.indexLeaves.begin() + 1, sound.layout.indexLeaves.end());
    std::vector<SaveDamage> damages = Swaps(sound, pairs);
    std::ranges::move(LeavesOnTheFreelist(), std::back_inserter(damages));
    std::ranges::move(PayloadSizes(EveryNth<TableCell>(sound.cells, isSmall ? 1 : 400)), std::back_inserter(damages));
    std::ranges::move(LeafHeaders(leaves, chance), std::back_inserter(damages));
    std::ranges::move(GameKeysOneBitOff(sound, false), std::back_inserter(damages));
    return damages;
}

// Every pair of pages, a cell of each twenty, every leaf and each letter of each key of the game.
std::vector<SaveDamage> EveryMovedPageAndDamagedCell(const SoundFile& sound, int, std::mt19937& chance) {
    std::vector<int> leaves = sound.layout.leaves;
    leaves.insert(leaves.end(), sound.layout.indexLeaves.begin(), sound.layout.indexLeaves.end());
    std::vector<SaveDamage> damages = Swaps(sound, EveryPairOf(PagesOf(sound)));
    std::ranges::move(PayloadSizes(EveryNth<TableCell>(sound.cells, 20)), std::back_inserter(damages));
    std::ranges::move(LeafHeaders(leaves, chance), std::back_inserter(damages));
    std::ranges::move(GameKeysOneBitOff(sound, true), std::back_inserter(damages));
    return damages;
}

std::vector<SaveDamage> ThirtySwaps(const SoundFile& sound, int, std::mt19937& chance) {
    return Swaps(sound, PairsAtRandom(PagesOf(sound), 30, chance));
}

TEST(DamagedSaveFile, EachDamageKeepsWhatThePagesHold) {
    DamageEachWay({0, 6000}, EveryDamageOf);
}

TEST(DamagedSaveFile, EachMovedPageOrDamagedCellKeepsEveryRow) {
    DamageEachWay({0, 6000}, MovedPagesAndDamagedCells);
}

TEST(LongDamagedSaveFile, EachDamageOfTwoHundredThousandRowsKeepsWhatThePagesHold) {
    DamageEachWay({200000}, EveryDamageOf);
}

TEST(LongDamagedSaveFile, EveryPairOfPagesSwappedAndEachCellDamagedKeepsEveryRow) {
    DamageEachWay({6000}, EveryMovedPageAndDamagedCell);
}

TEST(LongDamagedSaveFile, ThirtySwapsOfTwoHundredThousandRowsKeepEveryRow) {
    DamageEachWay({200000}, ThirtySwaps);
}

// The index gives the money the row of another key, and the money's own row does not read: the other key keeps its
// own value, and the money is lost, not given that value.
TEST(DamagedTable, AnIndexEntryLeadingToAnotherKeysRowIsIgnored) {
    Game game;
    const PrefTable sound = PlayedSave(game);
    const std::filesystem::path save = game.folder() / "prefs.db";
    std::map<int64_t, std::string> keyAt;
    const Rows rows = SaveFile(save).Query("SELECT rowid, key FROM prefs").value();
    for (const auto& row : rows) {
        keyAt[std::get<int64_t>(*row[0])] = std::get<std::string>(*row[1]);
    }
    std::string bytes = ReadFile(save).value();
    const int indexPage = SaveFile(save).Pages(kKeyIndex).front().first;
    // An entry is its header (its length, the name's type, the rowid's type), the name, and the rowid in as many
    // bytes as its type says.
    const size_t name = bytes.find("coin_cnt_big", (indexPage - 1) * kSavePageSize);
    ASSERT_LT(name, static_cast<size_t>(indexPage) * kSavePageSize);
    const int width = bytes[name - 1];
    ASSERT_TRUE(width >= 1 && width <= 4);
    const auto rowidAt = [&](size_t at) {
        int64_t rowid = 0;
        for (int i = 0; i < width; ++i) rowid = rowid << 8 | static_cast<unsigned char>(bytes[at + i]);
        return rowid;
    };
    const size_t rowid = name + std::string_view("coin_cnt_big").size();
    ASSERT_EQ(keyAt.at(rowidAt(rowid)), "coin_cnt_big");
    // Another key whose rowid is as wide, and whose value is another.
    const auto other = std::ranges::find_if(keyAt, [&](const auto& row) {
        return row.second != "coin_cnt_big" && row.first >= (int64_t{1} << (8 * width - 9)) &&
               row.first < (int64_t{1} << (8 * width - 1)) && sound.at(row.second) != sound.at("coin_cnt_big");
    });
    ASSERT_NE(other, keyAt.end());
    const std::vector<int64_t> rowids = Rowids(save);
    for (int i = 0; i < width; ++i) bytes[rowid + i] = static_cast<char>(other->first >> (8 * (width - 1 - i)));
    WriteFile(save, bytes);
    SpoilRowInTable(save, "coin_cnt_big");

    const std::string log = game.Do("log").Dump();
    game.Quit();
    const PrefTable kept = PrefsDatabase(save).ReadAll();
    EXPECT_EQ(kept.at(other->second), sound.at(other->second));
    EXPECT_FALSE(kept.contains("coin_cnt_big") && kept.at("coin_cnt_big") == sound.at(other->second));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("none was lost")));
    ExpectHonestSalvage(kept, LostIn(log), sound, game.folder() / "prefs.db.damaged", rowids);
}

}  // namespace
}  // namespace quindle
