// The page-by-page reader of a damaged save, judged against the values written, and the decision of what it keeps,
// on hand-made rows and index entries.
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <numeric>
#include <random>

#include "engine/assets/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_database.h"
#include "engine/storage/salvage.h"
#include "support/save_file.h"
#include "support/test_world.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
constexpr size_t kPageSize = kSavePageSize;

// --- The decision ---

struct DecisionCase {
    const char* name;
    std::vector<TableRow> rows;
    std::vector<IndexEntry> entries;
    std::vector<std::string_view> gameKeys;
    bool isEveryNameRead;
    PrefTable kept;
    int lost;
};

TableRow Row(int64_t rowid, std::optional<std::string> name, std::optional<PrefValue> value) {
    return {rowid, std::move(name), std::move(value)};
}
// A row on a page that the table's sound tree reaches.
TableRow Reached(int64_t rowid, std::optional<std::string> name, std::optional<PrefValue> value) {
    return {rowid, std::move(name), std::move(value), true};
}

const DecisionCase kDecisions[] = {
    // a, b: each row that reads whole, under its own name, with its own value.
    {"EveryWholeRowUnderItsOwnName",
     {Row(1, "gem_cnt", int64_t{5}), Row(2, "cur_lv", 2.5), Row(3, "bus_using", "red")},
     {{"bus_using", 3, 9}, {"cur_lv", 2, 9}, {"gem_cnt", 1, 9}},
     {},
     true,
     {{"bus_using", "red"}, {"cur_lv", 2.5}, {"gem_cnt", int64_t{5}}},
     0},
    // A row with no value, or a name that is no text, keeps nothing of its own.
    {"ARowWithoutAValueOrANameKeepsNothing",
     {Row(1, "gem_cnt", std::nullopt), Row(2, std::nullopt, int64_t{3})},
     {},
     {},
     true,
     {},
     1},
    // c, the stale index: stale_kb was deleted and stale_ka took its rowid; a stale page still gives stale_kb that
    // rowid and stale_ka its old one.
    {"AStaleIndexGivesNoDeletedKeyAnotherKeysValue",
     {Row(2, "stale_ka", "ka's")},
     {{"stale_ka", 1, 4}, {"stale_kb", 2, 4}},
     {},
     true,
     {{"stale_ka", "ka's"}},
     1},
    // c: a name that the index gives no row is most likely damaged: the index's name for the row is kept too.
    {"ARowsNameThatTheIndexGivesNoRowIsRenamedToo",
     {Row(4, "kex_1", int64_t{5})},
     {{"key_1", 4, 3}},
     {},
     true,
     {{"kex_1", int64_t{5}}, {"key_1", int64_t{5}}},
     0},
    {"AnUnreadableNameIsTheIndexs",
     {Row(3, std::nullopt, int64_t{9})},
     {{"a", 1, 3}, {"k", 3, 3}, {"z", 7, 3}},
     {},
     true,
     {{"k", int64_t{9}}},
     2},
    // c: no name that a readable row holds, even one without a value, comes from the index.
    {"TheIndexGivesNoNameThatARowHolds",
     {Row(4, std::nullopt, int64_t{5}), Row(7, "k", int64_t{6}), Row(8, "m", std::nullopt)},
     {{"k", 4, 3}, {"m", 4, 5}},
     {},
     true,
     {{"k", int64_t{6}}},
     1},
    // c: an entry out of order among its page's neighbours is damaged; a neighbour on another page does not count.
    {"AnEntryOutOfOrderIsNotTaken",
     {Row(3, std::nullopt, int64_t{9}), Row(5, std::nullopt, int64_t{8})},
     {{"a", 1, 3}, {"zz", 3, 3}, {"b", 2, 3}, {"y", 5, 4}},
     {},
     true,
     {{"y", int64_t{8}}},
     3},
    // c: a rowid that leads to two rows tells neither.
    {"AnEntryLeadingToTwoRowsIsNotTaken",
     {Row(3, std::nullopt, int64_t{1}), Row(3, std::nullopt, int64_t{2})},
     {{"k", 3, 3}},
     {},
     true,
     {},
     1},
    // c: a row that lost its own name to another row of that name, which the index gives it, takes the index's.
    {"ARowWhoseNameAnotherRowHoldsTakesTheIndexs",
     {Row(10, "key_211", "210's"), Row(11, "key_211", "211's")},
     {{"key_210", 10, 3}, {"key_211", 11, 3}},
     {},
     true,
     {{"key_210", "210's"}, {"key_211", "211's"}},
     0},
    // d: of two rows with one name, the one that the index gives it, else the newest.
    {"OfTwoRowsOneNameTheIndexedOne",
     {Row(1, "k", "old"), Row(2, "k", "new")},
     {{"k", 1, 3}},
     {},
     true,
     {{"k", "old"}},
     0},
    {"OfTwoRowsOneNameWithoutAnEntryTheNewest",
     {Row(2, "k", "new"), Row(1, "k", "old")},
     {},
     {},
     true,
     {{"k", "new"}},
     0},
    // Of two rows with one name, the one on a page that the table's tree reaches, though the other is newer and the
    // one that the index gives that name; among rows that rank alike, the rules above.
    {"OfTwoRowsOneNameTheReachedOne",
     {Reached(1, "k", "live"), Row(2, "k", "stray"), Row(3, "m", "stray"), Reached(4, "m", "live")},
     {{"k", 2, 3}, {"m", 3, 3}},
     {},
     true,
     {{"k", "live"}, {"m", "live"}},
     0},
    {"OfReachedRowsOneNameTheIndexedOneElseTheNewest",
     {Reached(1, "k", "indexed"), Reached(2, "k", "newer"), Row(3, "k", "stray"), Reached(4, "m", "old"),
      Reached(5, "m", "new"), Row(6, "m", "stray")},
     {{"k", 1, 3}, {"m", 6, 3}},
     {},
     true,
     {{"k", "indexed"}, {"m", "new"}},
     0},
    // A reached row without a value wins nothing; a row that lost its name to a reached one takes the index's.
    {"AReachedRowWithoutAValueLosesToAStrayOne",
     {Reached(1, "k", std::nullopt), Row(2, "k", "stray"), Reached(3, "j", "live"), Row(4, "j", "old j")},
     {{"i", 4, 3}, {"j", 3, 3}},
     {},
     true,
     {{"i", "old j"}, {"j", "live"}, {"k", "stray"}},
     0},
    // e: a damaged name that nothing vouches for, one bit from a key of the game that no row holds.
    {"ANameOneBitFromAGameKeyIsKeptUnderThatKeyToo",
     {Row(5, "coin_bnt_big", int64_t{595919}), Row(6, "gem_cnt", int64_t{3})},
     {},
     {"coin_cnt_big", "gem_cnt", "cur_lv"},
     true,
     {{"coin_bnt_big", int64_t{595919}}, {"coin_cnt_big", int64_t{595919}}, {"gem_cnt", int64_t{3}}},
     0},
    {"AGameKeyThatARowHoldsIsNotTaken",
     {Row(5, "coin_bnt_big", int64_t{1}), Row(6, "coin_cnt_big", int64_t{2})},
     {},
     {"coin_cnt_big"},
     true,
     {{"coin_bnt_big", int64_t{1}}, {"coin_cnt_big", int64_t{2}}},
     0},
    // e: one bit from two keys, or two names one bit from one key, tell nothing; a key of the game is never renamed.
    {"ANameNearTwoGameKeysOrAKeyNearTwoNamesTellsNothing",
     {Row(1, "ac", int64_t{1}), Row(2, "xc", int64_t{2}), Row(3, "xe", int64_t{3}), Row(4, "aa", int64_t{4})},
     {},
     {"aa", "ab", "xa"},
     true,
     {{"aa", int64_t{4}}, {"ac", int64_t{1}}, {"xc", int64_t{2}}, {"xe", int64_t{3}}},
     0},
    // f: every name that the pages held and that is not kept counts, and a file not read whole is partial.
    {"WhatIsNotReadWholeIsPartial",
     {Row(1, "a", int64_t{1}), Row(2, "b", std::nullopt)},
     {{"c", 9, 3}},
     {},
     false,
     {{"a", int64_t{1}}},
     2},
};

void PrintTo(const DecisionCase& decision, std::ostream* out) {
    *out << decision.name;
}

class Decision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(Decision, KeepsWhatThePagesVouchFor) {
    const DecisionCase& decision = GetParam();
    const SalvagedPrefs kept =
        DecideWhatToKeep(decision.rows, decision.entries, decision.gameKeys, decision.isEveryNameRead);
    EXPECT_EQ(kept.values, decision.kept);
    EXPECT_EQ(kept.lost, decision.lost);
    EXPECT_EQ(kept.isPartial, !decision.isEveryNameRead);
}

INSTANTIATE_TEST_SUITE_P(Salvage, Decision, ::testing::ValuesIn(kDecisions),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The reader, on saves that SQLite made in the game's schema ---

// A value of each kind, some long enough to go on in overflow pages; keys with the rowid in them, so that a page's
// bytes tell which rows it holds.
PrefValue ValueOf(int row) {
    switch (row % 5) {
        case 0:
            return int64_t{row} * 1'000'003 - 17;
        case 1:
            return row + 0.25;
        case 2:
            return row % 97 == 2 ? std::string(3 * kPageSize + row, 'L') : fmt::format("text of {:05}", row);
        case 3:
            return int64_t{row % 3 - 1};
        default:
            return fmt::format("{:0>{}}", row, 10 + row % 40);
    }
}

std::string KeyOf(int row) {
    return fmt::format("row_{:06}", row);
}

// Writes the keys of rows `first` to `end` through SQLite, in one transaction.
PrefTable AddRows(SaveFile& db, int first, int end) {
    PrefTable values;
    db.Run("BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db.get(), "INSERT INTO prefs VALUES(?1, ?2)", -1, &insert, nullptr);
    for (int row = first; row < end; ++row) {
        const std::string key = KeyOf(row);
        const PrefValue value = ValueOf(row);
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (const auto* whole = std::get_if<int64_t>(&value)) sqlite3_bind_int64(insert, 2, *whole);
        if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(insert, 2, *real);
        if (const auto* text = std::get_if<std::string>(&value)) {
            sqlite3_bind_text(insert, 2, text->c_str(), -1, SQLITE_TRANSIENT);
        }
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_reset(insert);
        values.emplace(key, value);
    }
    sqlite3_finalize(insert);
    db.Run("COMMIT");
    return values;
}

// Writes `rows` keys through SQLite; `sql` runs first (a journal mode, say).
PrefTable MakeSave(const fs::path& file, int rows, const std::string& sql = "") {
    SaveFile db(file);
    if (!sql.empty()) db.Run(sql);
    db.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    return AddRows(db, 0, rows);
}

SalvagedPrefs Salvage(std::string_view bytes, std::string_view wal = "") {
    const SavePages pages = ReadSavePages(bytes, wal);
    return DecideWhatToKeep(pages.rows, pages.entries, {}, pages.isEveryNameRead);
}

std::vector<int> PagesOf(const fs::path& file, const char* tree, const char* type) {
    std::vector<int> pages;
    for (const auto& [page, kind] : SaveFile(file, SQLITE_OPEN_READONLY).Pages(tree)) {
        if (kind == type) pages.push_back(page);
    }
    return pages;
}

// The keys whose names the page holds; none when the bytes end before it.
std::vector<std::string> KeysOnPage(const std::string& bytes, int page, const PrefTable& written) {
    const size_t start = static_cast<size_t>(page - 1) * kPageSize;
    const std::string_view held = start < bytes.size() ? std::string_view(bytes).substr(start, kPageSize) : "";
    std::vector<std::string> keys;
    for (const auto& [key, value] : written) {
        if (held.find(key) != std::string_view::npos) keys.push_back(key);
    }
    return keys;
}

// Every kept value is the one written under that name.
void ExpectOnlyWrittenValues(const SalvagedPrefs& salvaged, const PrefTable& written) {
    for (const auto& [key, value] : salvaged.values) {
        const auto wrote = written.find(key);
        EXPECT_TRUE(wrote != written.end() && wrote->second == value) << key << " was never written so";
    }
}

class SaveReader : public ::testing::Test {
protected:
    fs::path File() const { return _folder.path() / "prefs.db"; }
    std::string Bytes() const { return ReadFile(File()).value(); }

    ScratchFolder _folder;
};

TEST_F(SaveReader, ReadsASoundSaveExactly) {
    const PrefTable written = MakeSave(File(), 2000);
    const SalvagedPrefs salvaged = Salvage(Bytes());
    EXPECT_EQ(salvaged.values, written);
    EXPECT_EQ(salvaged.lost, 0);
    EXPECT_FALSE(salvaged.isPartial);
}

TEST_F(SaveReader, ReadsTheNewestRowsOfASaveInWalMode) {
    PrefTable written = MakeSave(File(), 600, "PRAGMA journal_mode=WAL");
    {
        SaveFile db(File());
        db.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        db.Run("UPDATE prefs SET value = 'newer' WHERE key = 'row_000007'; INSERT INTO prefs VALUES('late', 1)");
        db.Run("DELETE FROM prefs WHERE key = 'row_000300'");
    }
    written["row_000007"] = "newer";
    written["late"] = int64_t{1};
    written.erase("row_000300");
    const std::string wal = ReadFile(File().string() + "-wal").value();
    ASSERT_GT(wal.size(), kPageSize);
    const SalvagedPrefs salvaged = Salvage(Bytes(), wal);
    EXPECT_EQ(salvaged.values, written);
    EXPECT_FALSE(salvaged.isPartial);
}

// One frame damaged in front of forty later transactions: the checksums of the frames after it still chain on from
// the one that it stores, so that only what it alone held is lost, and the count says that more may be.
TEST_F(SaveReader, ReadsPastADamagedFrameOfTheJournal) {
    const PrefTable written = MakeSave(File(), 600, "PRAGMA journal_mode=WAL");
    PrefTable newest = written;
    {
        SaveFile db(File());
        db.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        for (int row = 0; row < 600; row += 600 / 41) {
            db.Run(fmt::format("UPDATE prefs SET value = 'newer {}' WHERE key = '{}'", row, KeyOf(row)));
            newest[KeyOf(row)] = fmt::format("newer {}", row);
        }
    }
    const std::string file = Bytes();
    const std::string wal = ReadFile(File().string() + "-wal").value();
    ASSERT_EQ(Salvage(file, wal).values, newest);
    constexpr size_t kFrame = 24 + kPageSize;
    for (const size_t at : {size_t{24 + 100}, size_t{16}, size_t{8}, size_t{0}}) {
        for (const int frame : {0, 5}) {
            std::string damaged = wal;
            damaged[32 + frame * kFrame + at] ^= 0x04;
            const SalvagedPrefs cut = Salvage(file, damaged);
            EXPECT_TRUE(cut.isPartial);
            // The damaged frame's page is as the file or an earlier frame held it, unless a later frame wrote it anew.
            const uint32_t page = static_cast<uint8_t>(wal[32 + frame * kFrame + 3]) |
                                  static_cast<uint8_t>(wal[32 + frame * kFrame + 2]) << 8;
            const std::vector<std::string> mayBeOlder = KeysOnPage(file, static_cast<int>(page), written);
            for (const auto& [key, value] : newest) {
                const bool isOlder = std::ranges::find(mayBeOlder, key) != mayBeOlder.end();
                EXPECT_TRUE(cut.values.contains(key) &&
                            (cut.values.at(key) == value || (isOlder && cut.values.at(key) == written.at(key))))
                    << key << " with byte " << at << " of frame " << frame << " damaged";
            }
        }
    }
}

// Every length of a journal up to a little more than its header, cut from a sound one and from one that reads only
// its magic: none is read past its end, and the file's own rows are kept.
TEST_F(SaveReader, AJournalShorterThanItsHeaderIsReadNoFurther) {
    const PrefTable written = MakeSave(File(), 300, "PRAGMA journal_mode=WAL");
    std::string sound;
    {
        SaveFile db(File());
        db.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        db.Run("UPDATE prefs SET value = 'newer' WHERE key = 'row_000007'");
    }
    sound = ReadFile(File().string() + "-wal").value();
    const std::string magicOnly("\x37\x7f\x06\x82\x00\x2d\xe2\x18", 8);
    for (const std::string& wal : {sound, magicOnly}) {
        for (size_t size = 0; size <= std::min<size_t>(40, wal.size()); ++size) {
            // Each copy on the heap, of just that size, so that a read past its end is caught by the sanitizers.
            const std::unique_ptr<char[]> cut(new char[std::max<size_t>(size, 1)]);
            std::copy_n(wal.data(), size, cut.get());
            const SalvagedPrefs salvaged = Salvage(Bytes(), std::string_view(cut.get(), size));
            EXPECT_EQ(salvaged.values, written) << size << " bytes";
        }
    }
}

// Every bit of the file's header, the page size included, and every bit of the schema's records on page 1.
TEST_F(SaveReader, KeepsEveryRowWhateverBitOfPageOneIsFlipped) {
    const PrefTable written = MakeSave(File(), 300);
    const std::string sound = Bytes();
    const size_t schemaAt = static_cast<unsigned char>(sound[105]) << 8 | static_cast<unsigned char>(sound[106]);
    ASSERT_GT(schemaAt, 100u);
    std::vector<size_t> bytes(100);
    std::iota(bytes.begin(), bytes.end(), 0);
    for (size_t at = 100; at < 108; ++at) bytes.push_back(at);
    for (size_t at = schemaAt; at < kPageSize; ++at) bytes.push_back(at);
    for (const size_t at : bytes) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = sound;
            damaged[at] ^= static_cast<char>(1 << bit);
            const SalvagedPrefs salvaged = Salvage(damaged);
            ASSERT_EQ(salvaged.values, written) << "byte " << at << " bit " << bit;
        }
    }
    // Page 1 gone whole: the page size and the table's pages are found by their shape, and nothing can tell what
    // the schema held.
    std::string zeroed = sound;
    ZeroPage(zeroed, 1);
    const SalvagedPrefs salvaged = Salvage(zeroed);
    EXPECT_EQ(salvaged.values, written);
    EXPECT_TRUE(salvaged.isPartial);
}

TEST_F(SaveReader, FindsThePageSizeFromThePagesOfEachSize) {
    for (const int size : {512, 1024, 8192, 65536}) {
        fs::remove(File());
        const PrefTable written = MakeSave(File(), 400, fmt::format("PRAGMA page_size = {}", size));
        std::string damaged = Bytes();
        damaged[16] = 0x7f;
        damaged[17] = 0x01;
        const SalvagedPrefs salvaged = Salvage(damaged);
        EXPECT_EQ(salvaged.values, written) << size;
    }
}

// Two long zeroed stretches of the table with one sound leaf between, and the whole index zeroed: the rows of that
// leaf are read though no interior page leads to it.
TEST_F(SaveReader, ReadsASoundLeafBetweenTwoZeroedStretches) {
    const PrefTable written = MakeSave(File(), 6000);
    const std::vector<int> leaves = PagesOf(File(), "prefs", "leaf");
    ASSERT_GT(leaves.size(), 40u);
    std::string bytes = Bytes();
    const size_t sound = 20;
    for (size_t leaf = 1; leaf < 30; ++leaf) {
        if (leaf != sound) ZeroPage(bytes, leaves[leaf]);
    }
    for (const auto& [page, type] : SaveFile(File(), SQLITE_OPEN_READONLY).Pages(kKeyIndex)) ZeroPage(bytes, page);
    const std::vector<std::string> between = KeysOnPage(bytes, leaves[sound], written);
    ASSERT_GT(between.size(), 20u);

    const SalvagedPrefs salvaged = Salvage(bytes);
    ExpectOnlyWrittenValues(salvaged, written);
    for (const std::string& key : between) EXPECT_TRUE(salvaged.values.contains(key)) << key;
    for (const size_t leaf : {size_t{0}, size_t{30}, leaves.size() - 1}) {
        for (const std::string& key : KeysOnPage(bytes, leaves[leaf], written)) {
            EXPECT_TRUE(salvaged.values.contains(key)) << key;
        }
    }
    EXPECT_TRUE(salvaged.isPartial);
}

// Rows deleted by a writer that leaves freed pages as they were: none comes back from the freelist, even with the
// live leaf zeroed whose rowids reach over theirs, in the middle of the table or past its last row.
TEST_F(SaveReader, BringsBackNoDeletedRowFromTheFreelist) {
    for (const auto& [first, last] : {std::pair{1000, 5999}, std::pair{6000, 8000}}) {
        SCOPED_TRACE(fmt::format("rowids {} to {} deleted", first, last));
        fs::remove(File());
        PrefTable written = MakeSave(File(), 8000);
        SaveFile(File()).Run(
            fmt::format("PRAGMA secure_delete = OFF; DELETE FROM prefs WHERE rowid BETWEEN {} AND {}", first, last));
        std::erase_if(written, [&](const auto& entry) {
            const int rowid = std::stoi(entry.first.substr(4)) + 1;
            return rowid >= first && rowid <= last;
        });
        const std::string sound = Bytes();
        ASSERT_GT(static_cast<unsigned char>(sound[38]) << 8 | static_cast<unsigned char>(sound[39]), 40);
        EXPECT_EQ(Salvage(sound).values, written);
        // The leaf of the first row past the deleted ones, or the last leaf when none is past them.
        const std::vector<int> leaves = PagesOf(File(), "prefs", "leaf");
        const int leaf = last == 8000 ? leaves.back() : PageHolding(sound, leaves, KeyOf(last));
        ASSERT_NE(leaf, 0);
        std::string bytes = sound;
        PrefTable kept = written;
        for (const std::string& key : KeysOnPage(bytes, leaf, written)) kept.erase(key);
        ZeroPage(bytes, leaf);
        const SalvagedPrefs salvaged = Salvage(bytes);
        ExpectOnlyWrittenValues(salvaged, kept);
        ExpectEveryKeyKept(salvaged.values, kept);

        // With the header's freelist lost, nothing tells the freed pages from live leaves that no tree reaches, which
        // are read wherever they lie: every live row is kept, and a deleted row only with the value it was written
        // with.
        std::string lostList = sound;
        lostList.replace(32, 8, 8, '\0');
        const SalvagedPrefs unlisted = Salvage(lostList);
        for (const auto& [key, value] : written) EXPECT_EQ(unlisted.values.at(key), value) << key;
        for (const auto& [key, value] : unlisted.values) EXPECT_EQ(value, ValueOf(std::stoi(key.substr(4)))) << key;
    }
}

// The game's own writes zero what they free, so that a damaged freelist hides nothing either.
TEST_F(SaveReader, TheGamesWritesLeaveNothingOfADeletedRow) {
    PrefTable values;
    PrefKeys keys;
    for (int row = 0; row < 200; ++row) {
        values.emplace(KeyOf(row), fmt::format("deleted value {}", row));
        keys.insert(KeyOf(row));
    }
    PrefsDatabase(File()).Write(values, keys);
    PrefsDatabase(File()).Write({}, keys);
    EXPECT_EQ(Bytes().find("deleted value"), std::string::npos);
}

TEST_F(SaveReader, ReadsEveryRowOfALargeSaveWithDamagedInteriorPages) {
    const PrefTable written = MakeSave(File(), 50000);
    std::string bytes = Bytes();
    std::mt19937 chance(5);
    for (const char* tree : {"prefs", kKeyIndex}) {
        for (const int page : PagesOf(File(), tree, "internal")) ScramblePage(bytes, page, chance);
    }
    const SalvagedPrefs salvaged = Salvage(bytes);
    EXPECT_EQ(salvaged.values, written);
    EXPECT_TRUE(salvaged.isPartial);
}

// A lost write of the key index: its page from before stale_kb was deleted and stale_ka saved again, which then took
// stale_kb's rowid. No key is kept with a value that is neither written nor its own live row's.
TEST_F(SaveReader, AStalePageOfTheIndexGivesNoDeletedKeyAValue) {
    PrefTable written = MakeSave(File(), 300);
    std::string stale;
    {
        SaveFile db(File());
        db.Run("INSERT INTO prefs VALUES('stale_ka', 'first'); INSERT INTO prefs VALUES('stale_kb', 'deleted')");
        stale = ReadFile(File()).value();
        db.Run("DELETE FROM prefs WHERE key = 'stale_kb'; INSERT OR REPLACE INTO prefs VALUES('stale_ka', 'second')");
        const auto rowid = db.Query("SELECT rowid FROM prefs WHERE key = 'stale_ka'");
        ASSERT_EQ(rowid->at(0).at(0), Column(int64_t{302}));
    }
    written["stale_ka"] = "second";
    std::string bytes = Bytes();
    const std::vector<int> index = PagesOf(File(), kKeyIndex, "leaf");
    const int page = *std::ranges::find_if(index, [&](int leaf) {
        return std::string_view(stale).substr((leaf - 1) * kPageSize, kPageSize).find("stale_kb") != std::string::npos;
    });
    bytes.replace((page - 1) * kPageSize, kPageSize, stale, (page - 1) * kPageSize, kPageSize);
    const SalvagedPrefs salvaged = Salvage(bytes);
    EXPECT_EQ(salvaged.values, written);
}

// An overflow page zeroed: its value is lost, not read from what stands there, and the name is counted.
TEST_F(SaveReader, LosesAValueWhoseOverflowChainBreaks) {
    const PrefTable written = MakeSave(File(), 200);
    std::string bytes = Bytes();
    const std::vector<int> overflow = PagesOf(File(), "prefs", "overflow");
    ASSERT_FALSE(overflow.empty());
    ZeroPage(bytes, overflow.front());
    const SalvagedPrefs salvaged = Salvage(bytes);
    ExpectOnlyWrittenValues(salvaged, written);
    EXPECT_EQ(salvaged.values.size(), written.size() - 1);
    EXPECT_EQ(salvaged.lost, 1);
}

// --- Cells and pages read wherever they lie, whatever their headers say ---

void PutWord(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

uint32_t WordAt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

size_t PageAt(int page) {
    return static_cast<size_t>(page - 1) * kPageSize;
}

// The offsets in its page of each cell of a leaf, as its cell pointers give them.
std::vector<size_t> CellsOf(const std::string& bytes, int leaf) {
    const size_t page = PageAt(leaf);
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[page + at]); };
    std::vector<size_t> cells(byte(3) << 8 | byte(4));
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = byte(8 + 2 * i) << 8 | byte(9 + 2 * i);
    return cells;
}

// Every key written is kept, with the value written.
void ExpectEveryKeyKeptAsWritten(const SalvagedPrefs& salvaged, const PrefTable& written, const std::string& damage) {
    SCOPED_TRACE(damage);
    ExpectEveryKeyKept(salvaged.values, written);
}

// The game's saves free pages with secure delete on, so that a freed page holds zeros; a trunk page of the freelist
// keeps the numbers of the pages that later writes took from it. The pages of the table, the index and the freelist
// of the save of `RowsAfterADelete`.
struct FreedSave {
    PrefTable written;
    SaveLayout layout;
    int trunk = 0;
    std::vector<int> freePages;
    // A leaf of deleted rows as it was before the delete.
    std::string deletedLeaf;
};

FreedSave RowsAfterADelete(const fs::path& file) {
    FreedSave save{.written = MakeSave(file, 3000)};
    const int deletedLeaf = PageHolding(ReadFile(file).value(), LayoutOf(file).leaves, KeyOf(1500));
    save.deletedLeaf = ReadFile(file).value().substr(PageAt(deletedLeaf), kPageSize);
    {
        SaveFile db(file);
        db.Run("PRAGMA secure_delete = ON; DELETE FROM prefs WHERE rowid BETWEEN 1001 AND 2000");
        save.written.merge(AddRows(db, 3000, 3300));
    }
    std::erase_if(save.written, [](const auto& entry) {
        const int row = std::stoi(entry.first.substr(4));
        return row >= 1000 && row < 2000;
    });
    save.layout = LayoutOf(file);
    const std::string bytes = ReadFile(file).value();
    save.trunk = static_cast<int>(WordAt(bytes, 32));
    // The rows saved after the delete took pages from the trunk, which keeps their numbers past its list.
    const std::string_view trunk(bytes.data() + PageAt(save.trunk), kPageSize);
    EXPECT_NE(trunk.find_first_not_of('\0', 8 + 4 * WordAt(bytes, PageAt(save.trunk) + 4)), std::string_view::npos);
    for (uint32_t i = 0; i < WordAt(bytes, PageAt(save.trunk) + 4); ++i) {
        save.freePages.push_back(static_cast<int>(WordAt(bytes, PageAt(save.trunk) + 8 + 4 * i)));
    }
    return save;
}

void SwapPages(std::string& bytes, int a, int b) {
    std::swap_ranges(bytes.begin() + PageAt(a), bytes.begin() + PageAt(a) + kPageSize, bytes.begin() + PageAt(b));
}

struct PagesMovedCase {
    const char* name;
    void (*damage)(std::string& bytes, const FreedSave& save);
};

const PagesMovedCase kPagesMoved[] = {
    // The table's root replaced by a leaf walks whole, and leads to none of the other leaves.
    {"TheTablesRootSwappedWithALeaf",
     [](std::string& bytes, const FreedSave& save) { SwapPages(bytes, 2, save.layout.leaves[4]); }},
    {"ALiveLeafMovedOntoAFreePage",
     [](std::string& bytes, const FreedSave& save) {
         const int leaf = save.layout.leaves[3];
         bytes.replace(PageAt(save.freePages[2]), kPageSize, bytes, PageAt(leaf), kPageSize);
         ZeroPage(bytes, leaf);
     }},
    {"ALiveLeafNamedByTheHeadersFreelist",
     [](std::string& bytes, const FreedSave& save) { PutWord(bytes, 32, save.layout.leaves[5]); }},
    {"ALiveLeafNamedByATrunkPage",
     [](std::string& bytes, const FreedSave& save) { PutWord(bytes, PageAt(save.trunk) + 8, save.layout.leaves[5]); }},
};

void PrintTo(const PagesMovedCase& moved, std::ostream* out) {
    *out << moved.name;
}

class PagesMoved : public ::testing::TestWithParam<PagesMovedCase> {};

TEST_P(PagesMoved, KeepsEveryRowThatReadsWhole) {
    const ScratchFolder folder;
    const FreedSave save = RowsAfterADelete(folder.path() / "prefs.db");
    ASSERT_GT(save.freePages.size(), 10u);
    std::string bytes = ReadFile(folder.path() / "prefs.db").value();
    // Freed with secure delete: nothing of a deleted row is left to read.
    for (const int page : save.freePages)
        EXPECT_EQ(bytes.substr(PageAt(page), kPageSize), std::string(kPageSize, '\0'));
    GetParam().damage(bytes, save);
    const SalvagedPrefs salvaged = Salvage(bytes);
    ExpectEveryKeyKeptAsWritten(salvaged, save.written, GetParam().name);
    EXPECT_EQ(salvaged.values.size(), save.written.size());
}

INSTANTIATE_TEST_SUITE_P(SaveReader, PagesMoved, ::testing::ValuesIn(kPagesMoved),
                         [](const auto& info) { return std::string(info.param.name); });

// One free page that holds rows is read, as it may be a live leaf that damage moved there, but a row whose rowid a
// sound leaf of the table holds is a deleted one: here a leaf of deleted rows, as a writer that leaves freed pages as
// they were would free it, on a page of the freelist.
TEST_F(SaveReader, BringsBackNoDeletedRowFromOneFreePage) {
    const FreedSave save = RowsAfterADelete(File());
    std::string bytes = Bytes();
    bytes.replace(PageAt(save.freePages[2]), kPageSize, save.deletedLeaf);
    ASSERT_NE(bytes.find(KeyOf(1500)), std::string::npos);
    PrefTable kept = save.written;
    for (const std::string& key : KeysOnPage(bytes, save.layout.leaves[0], kept)) kept.erase(key);
    ZeroPage(bytes, save.layout.leaves[0]);
    const SalvagedPrefs salvaged = Salvage(bytes);
    ExpectOnlyWrittenValues(salvaged, kept);
    ExpectEveryKeyKept(salvaged.values, kept);
}

// Rows on the pages that the table's tree reaches are told from those on pages that it does not.
TEST_F(SaveReader, TellsTheRowsThatTheTablesTreeReaches) {
    const FreedSave save = RowsAfterADelete(File());
    std::string bytes = Bytes();
    const int leaf = save.layout.leaves[3];
    const std::vector<std::string> moved = KeysOnPage(bytes, leaf, save.written);
    ASSERT_GT(moved.size(), 20u);
    bytes.replace(PageAt(save.freePages[2]), kPageSize, bytes, PageAt(leaf), kPageSize);
    ZeroPage(bytes, leaf);
    size_t reached = 0;
    for (const TableRow& row : ReadSavePages(bytes, "").rows) {
        EXPECT_EQ(row.isReached, std::ranges::find(moved, *row.name) == moved.end()) << *row.name;
        reached += row.isReached;
    }
    EXPECT_EQ(reached, save.written.size() - moved.size());
}

// Every pair of pages of a small save swapped: every key is kept whose value runs through no moved overflow page.
TEST_F(SaveReader, KeepsEveryKeyWhateverTwoPagesAreSwapped) {
    const PrefTable written = MakeSave(File(), 300);
    const SaveLayout layout = LayoutOf(File());
    const std::string sound = Bytes();
    const int pages = static_cast<int>(sound.size() / kPageSize);
    for (int a = 1; a <= pages; ++a) {
        for (int b = a + 1; b <= pages; ++b) {
            std::string bytes = sound;
            SwapPages(bytes, a, b);
            const bool isOverflowMoved =
                std::ranges::any_of(layout.overflow, [&](int page) { return page == a || page == b; });
            PrefTable kept = written;
            if (isOverflowMoved)
                std::erase_if(kept, [](const auto& entry) {
                    return entry.second.index() == 2 && std::get<std::string>(entry.second).size() > kPageSize;
                });
            SCOPED_TRACE(fmt::format("pages {} and {} swapped", a, b));
            const SalvagedPrefs salvaged = Salvage(bytes);
            ExpectOnlyWrittenValues(salvaged, written);
            ExpectEveryKeyKept(salvaged.values, kept);
        }
    }
}

// A leaf's header damaged: its cell count raised, past the page too, its first freeblock, content start and
// fragment count at random, its type byte one bit off. Every row is kept.
TEST_F(SaveReader, KeepsEveryRowOfALeafWhateverItsHeaderSays) {
    const PrefTable written = MakeSave(File(), 300);
    const std::vector<int> leaves = PagesOf(File(), "prefs", "leaf");
    const std::string sound = Bytes();
    std::mt19937 chance(11);
    for (const int leaf : leaves) {
        const size_t page = PageAt(leaf);
        const size_t count = CellsOf(sound, leaf).size();
        std::vector<std::pair<std::string, std::string>> damages;
        for (const size_t raised : {count + 1, count + 37, size_t{0xffff}}) {
            std::string bytes = sound;
            bytes[page + 3] = static_cast<char>(raised >> 8);
            bytes[page + 4] = static_cast<char>(raised);
            damages.emplace_back(fmt::format("cell count {}", raised), bytes);
        }
        for (const size_t at : {1, 2, 5, 6, 7}) {
            std::string bytes = sound;
            bytes[page + at] = static_cast<char>(chance());
            damages.emplace_back(fmt::format("header byte {}", at), bytes);
        }
        for (int bit = 0; bit < 8; ++bit) {
            std::string bytes = sound;
            bytes[page] ^= static_cast<char>(1 << bit);
            damages.emplace_back(fmt::format("type byte bit {}", bit), bytes);
        }
        for (const auto& [damage, bytes] : damages) {
            const SalvagedPrefs salvaged = Salvage(bytes);
            ExpectOnlyWrittenValues(salvaged, written);
            ExpectEveryKeyKeptAsWritten(salvaged, written, fmt::format("leaf {}: {}", leaf, damage));
        }
    }
}

// Each table cell's payload size changed, one cell at a time: larger, its record is read by its header and kept;
// smaller, never a value from another cell's bytes, and every other row is kept.
TEST_F(SaveReader, ReadsACellByItsRecordsHeader) {
    const PrefTable written = MakeSave(File(), 300);
    const std::string sound = Bytes();
    int changed = 0;
    for (const int leaf : PagesOf(File(), "prefs", "leaf")) {
        for (const size_t cell : CellsOf(sound, leaf)) {
            const size_t at = PageAt(leaf) + cell;
            const int size = static_cast<unsigned char>(sound[at]);
            // The sizes that one byte holds, for the rows that lie on their page whole.
            if (size >= 0x80 || size + 40 >= 0x80 || size < 2) continue;
            const int rowidByte = static_cast<unsigned char>(sound[at + 1]);
            const int rowid =
                rowidByte < 0x80 ? rowidByte : (rowidByte & 0x7f) << 7 | static_cast<unsigned char>(sound[at + 2]);
            const std::string key = KeyOf(rowid - 1);
            for (const int change : {1, 9, 40, -1}) {
                std::string bytes = sound;
                bytes[at] = static_cast<char>(size + change);
                const SalvagedPrefs salvaged = Salvage(bytes);
                ExpectOnlyWrittenValues(salvaged, written);
                PrefTable others = written;
                if (change < 0) others.erase(key);
                ExpectEveryKeyKeptAsWritten(salvaged, others, fmt::format("{}'s size {:+}", key, change));
            }
            ++changed;
        }
    }
    EXPECT_GT(changed, 200);
}

// A page in pages of 64 KiB, in which each of 16,384 cell pointers leads to the one cell of a 32 KB name.
std::string PageOfOneCellManyTimes(char letter) {
    constexpr size_t kPage = 65536;
    constexpr size_t kPointers = 16384;
    constexpr size_t kName = 32000;
    std::string page(kPage, '\0');
    const size_t cell = 8 + 2 * kPointers;
    page[0] = 0x0d;
    page[3] = static_cast<char>(kPointers >> 8);
    page[4] = static_cast<char>(kPointers & 0xff);
    for (size_t i = 0; i < kPointers; ++i) {
        page[8 + 2 * i] = static_cast<char>(cell >> 8);
        page[9 + 2 * i] = static_cast<char>(cell & 0xff);
    }
    // A record of a header of 5 bytes, the name and the integer 1: the name's type, 2 * 32000 + 13, in 3 bytes.
    const uint64_t nameType = 2 * kName + 13;
    const std::string header = {5, static_cast<char>(0x80 | nameType >> 14),
                                static_cast<char>(0x80 | (nameType >> 7 & 0x7f)), static_cast<char>(nameType & 0x7f),
                                9};
    const uint64_t payload = header.size() + kName;
    const std::string sizes = {static_cast<char>(0x80 | payload >> 14), static_cast<char>(0x80 | (payload >> 7 & 0x7f)),
                               static_cast<char>(payload & 0x7f), static_cast<char>(letter)};
    page.replace(cell, sizes.size(), sizes);
    page.replace(cell + sizes.size(), header.size(), header);
    page.replace(cell + sizes.size() + header.size(), kName, std::string(kName, letter));
    return page;
}

// Many cell pointers to one cell: each cell is read once, so that the salvage's memory is a small multiple of the
// file's size. Read in a child process whose memory is limited to far less than a read of each pointer takes.
TEST_F(SaveReader, ReadsEachCellOnceHoweverManyPointersLeadToIt) {
    MakeSave(File(), 0, "PRAGMA page_size = 65536");
    std::string bytes = Bytes();
    ASSERT_EQ(bytes.size(), 3 * 65536u);
    // With no sound table to lead to them, the pages are read as what they are.
    bytes.replace(65536, 65536, 65536, '\0');
    for (char letter = 'a'; letter < 'a' + 16; ++letter) bytes += PageOfOneCellManyTimes(letter);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__)
        const rlimit limit{.rlim_cur = 1u << 30, .rlim_max = 1u << 30};
        setrlimit(RLIMIT_AS, &limit);
#endif
        const SalvagedPrefs salvaged = Salvage(bytes);
        bool isEachNameRead = salvaged.values.size() == 16;
        for (char letter = 'a'; letter < 'a' + 16; ++letter) {
            const auto found = salvaged.values.find(std::string(32000, letter));
            isEachNameRead = isEachNameRead && found != salvaged.values.end() && found->second == PrefValue(int64_t{1});
        }
        _exit(isEachNameRead ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// --- Through a launch ---

// The money's name damaged and the index zeroed: the launch is given the game's keys and keeps the money under its
// key; with a page that reads as nothing of ours, the log never says that none was lost.
TEST_F(SaveReader, ALaunchKeepsADamagedGameKeyAndSaysWhatItCannotCount) {
    constexpr std::string_view kGameKeys[] = {"coin_cnt_big", "coin_cnt", "gem_cnt"};
    PrefTable written = MakeSave(File(), 300);
    {
        SaveFile db(File());
        db.Run("INSERT INTO prefs VALUES('coin_cnt_big', 595919)");
    }
    FlipInTable(File(), "coin_cnt_big", 10);
    std::string bytes = Bytes();
    for (const auto& [page, type] : SaveFile(File(), SQLITE_OPEN_READONLY).Pages(kKeyIndex)) ZeroPage(bytes, page);
    std::mt19937 chance(3);
    ScramblePage(bytes, PagesOf(File(), "prefs", "internal").front(), chance);
    WriteFile(File(), bytes);

    LogCapture log;
    DataFolder::Open(_folder.path(), kGameKeys);
    EXPECT_EQ(Prefs::Find("coin_cnt_big"), PrefValue(int64_t{595919}));
    EXPECT_EQ(Prefs::Find("row_000010"), written.at("row_000010"));
    EXPECT_EQ(log.Count("none was lost"), 0) << ::testing::PrintToString(log.lines);
    EXPECT_EQ(log.Count("an unknown number more may be lost"), 1) << ::testing::PrintToString(log.lines);
    DataFolder::Close();
}

// --- Random damage ---

// Whether `value` is one written, or could be one read from damage: a written text of its length with at most
// `flips` bits flipped, or, after `isWild` damage (random bytes, a wild cell pointer), a text that the bytes hold, or
// one as long as a written one: a value's overflow page of random bytes reads as whole as a sound one.
bool IsWrittenOrDamaged(const PrefValue& value, const PrefTable& written, const std::string& bytes, int flips,
                        bool isWild) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text) {
        return flips > 0 || isWild ||
               std::ranges::any_of(written, [&](const auto& entry) { return entry.second == value; });
    }
    if (isWild && bytes.find(*text) != std::string::npos) return true;
    return std::ranges::any_of(written, [&](const auto& entry) {
        const auto* other = std::get_if<std::string>(&entry.second);
        if (!other || other->size() != text->size()) return false;
        int differ = 0;
        for (size_t i = 0; i < text->size() && differ <= flips; ++i) {
            differ += std::popcount(static_cast<unsigned>(static_cast<unsigned char>((*text)[i] ^ (*other)[i])));
        }
        return differ <= flips || (isWild && other->size() > kPageSize);
    });
}

TEST_F(SaveReader, RandomDamageNeverReadsOutsideTheFileAndKeepsOnlyWrittenValues) {
    const PrefTable written = MakeSave(File(), 300);
    const std::string sound = Bytes();
    const std::vector<int> overflow = PagesOf(File(), "prefs", "overflow");
    ASSERT_GE(overflow.size(), 3u);
    std::mt19937 chance(27);
    // A whole page of `bytes`, which truncation may have left with none.
    std::string bytes;
    const auto anyPage = [&] {
        return std::uniform_int_distribution<int>(1, std::max<int>(1, bytes.size() / kPageSize))(chance);
    };
    const auto anyByte = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(chance); };
    for (int round = 0; round < 3000; ++round) {
        bytes = sound;
        int flipped = 0;
        bool isWild = false;
        for (int damage = 0; damage <= round % 3 && bytes.size() >= kPageSize; ++damage) {
            switch (std::uniform_int_distribution<int>(0, 5)(chance)) {
                case 0:
                    for (int flip = 0; flip < 1 + round % 16; ++flip, ++flipped) {
                        bytes[anyByte(bytes.size())] ^= static_cast<char>(1 << anyByte(8));
                    }
                    break;
                case 1:
                    ZeroPage(bytes, anyPage());
                    // The last page of a value's chain zeroed reads, as SQLite reads it, as zeros.
                    isWild = true;
                    break;
                case 2:
                    ScramblePage(bytes, anyPage(), chance);
                    isWild = true;
                    break;
                case 3:
                    bytes.resize(anyByte(bytes.size()));
                    break;
                case 4: {
                    // A cell pointer of some page anywhere in that page.
                    const size_t page = (anyPage() - 1) * kPageSize;
                    const size_t at = std::min(bytes.size() - 2, page + (page == 0 ? 108 : 8) + 2 * anyByte(40));
                    bytes[at] = static_cast<char>(chance());
                    bytes[at + 1] = static_cast<char>(chance());
                    // Those two bytes may as well be a value's.
                    flipped += 16;
                    isWild = true;
                    break;
                }
                default: {
                    // An overflow page that points back into its own chain, or at any page.
                    const int from = overflow[anyByte(overflow.size())];
                    const uint32_t to = round % 2 ? overflow.front() : static_cast<uint32_t>(anyPage());
                    if (static_cast<size_t>(from) * kPageSize <= bytes.size())
                        PutWord(bytes, (from - 1) * kPageSize, to);
                }
            }
        }
        const SalvagedPrefs salvaged = Salvage(bytes);
        for (const auto& [key, value] : salvaged.values) {
            // A flipped bit of a cell pointer is as wild as any.
            ASSERT_TRUE(IsWrittenOrDamaged(value, written, bytes, flipped, isWild || flipped > 0))
                << key << " in round " << round << ": " << ::testing::PrintToString(value).substr(0, 200);
        }
        if (bytes == sound) {
            EXPECT_EQ(salvaged.values, written);
        }
    }
}

// The journal of a save in WAL mode damaged: bits, truncation, frames zeroed. Every value kept is the file's or the
// journal's, never anything else.
TEST_F(SaveReader, RandomDamageOfTheJournalKeepsOnlyWrittenValues) {
    PrefTable written = MakeSave(File(), 300, "PRAGMA journal_mode=WAL");
    PrefTable newer = written;
    {
        SaveFile db(File());
        db.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        for (int row = 0; row < 300; row += 7) {
            db.Run(fmt::format("UPDATE prefs SET value = 'newer {}' WHERE key = '{}'", row, KeyOf(row)));
            newer[KeyOf(row)] = fmt::format("newer {}", row);
        }
    }
    const std::string file = Bytes();
    const std::string sound = ReadFile(File().string() + "-wal").value();
    EXPECT_EQ(Salvage(file, sound).values, newer);
    std::mt19937 chance(7);
    const auto anyByte = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(chance); };
    for (int round = 0; round < 1000; ++round) {
        std::string wal = sound;
        switch (round % 3) {
            case 0:
                for (int flip = 0; flip < 1 + round % 5; ++flip)
                    wal[anyByte(wal.size())] ^= static_cast<char>(1 << anyByte(8));
                break;
            case 1:
                wal.resize(anyByte(wal.size()));
                break;
            default: {
                const size_t at = anyByte(wal.size());
                wal.replace(at, std::min(wal.size() - at, kPageSize), std::min(wal.size() - at, kPageSize), '\0');
            }
        }
        const SalvagedPrefs salvaged = Salvage(file, wal);
        for (const auto& [key, value] : salvaged.values) {
            ASSERT_TRUE(written.at(key) == value || newer.at(key) == value) << key << " in round " << round;
        }
    }
}

}  // namespace
}  // namespace quindle
