// A damaged save keeps every row that still reads whole, under its own name and with its own value, wherever the
// damage is: in the header or the schema on page 1, in the table's pages, in the key index, which only ever names a
// row whose own name cannot be read; no value comes from a page that the save no longer uses; what it lost it counts,
// and it says "none" only when nothing was. It is judged against the values written and the damaged file's own rows
// read by rowid through the table alone, never through the index. And it comes through a launch killed at any moment
// of the salvage.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <numeric>
#include <random>
#include <thread>

#include "engine/assets/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/player_notices.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_database.h"
#include "engine/storage/storage_error.h"
#include "support/save_file.h"
#include "support/test_world.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Optional;

constexpr int kPageSize = kSavePageSize;
constexpr int64_t kLargestRowid = std::numeric_limits<int64_t>::max();
// Longer than a page, so that its row goes on in overflow pages.
constexpr int kLongValue = 3 * kPageSize;
constexpr const char* kLongKey = "key_250";

// A save of several table pages under an interior root. The last key has the largest rowid there is, unless asked
// otherwise, and one value of 500 is long enough to go on in pages of its own.
struct Save {
    PrefTable values;
    std::vector<int64_t> rowids;
};

Save MakeSave(const fs::path& file, int keys = 500, bool endsAtTheLargestRowid = true) {
    Save save;
    SaveFile db(file);
    db.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN");
    for (int i = 0; i < keys; ++i) {
        const std::string key = fmt::format("key_{:03}", i);
        // Texts shorter than 57 letters, whose type fits in one byte of the row's header.
        PrefValue value = i % 3 == 0 ? PrefValue(int64_t{i * 37}) : PrefValue(std::string(20 + i % 30, 'a' + i % 26));
        if (key == kLongKey && keys == 500) value = std::string(kLongValue, 'L');
        const int64_t rowid = i + 1 == keys && endsAtTheLargestRowid ? kLargestRowid : i + 1;
        const std::string text = std::holds_alternative<int64_t>(value) ? std::to_string(std::get<int64_t>(value))
                                                                        : "'" + std::get<std::string>(value) + "'";
        db.Run(fmt::format("INSERT INTO prefs(rowid, key, value) VALUES({}, '{}', {})", rowid, key, text));
        save.values[key] = value;
        save.rowids.push_back(rowid);
    }
    db.Run("COMMIT");
    return save;
}

std::string Read(const fs::path& file) {
    return ReadFile(file).value_or("");
}

// The offset of `text` in that page.
size_t Find(const std::string& bytes, int page, std::string_view text) {
    const size_t at = bytes.find(text, (page - 1) * kPageSize);
    EXPECT_LT(at, page * kPageSize) << text;
    return at;
}

struct Layout {
    std::vector<int> leaves;
    int root = 0;
    int indexRoot = 0;
    std::vector<int> indexLeaves;
    int overflow = 0;
};

// The offset of `text` in whichever of `pages` holds it.
size_t FindIn(const std::string& bytes, const std::vector<int>& pages, std::string_view text) {
    for (const int page : pages) {
        const size_t at = bytes.find(text, (page - 1) * kPageSize);
        if (at + text.size() <= static_cast<size_t>(page) * kPageSize) return at;
    }
    ADD_FAILURE() << "no page holds " << text;
    return 0;
}

void Scramble(std::string& bytes, int page) {
    std::mt19937 chance(page);
    ScramblePage(bytes, page, chance);
}

Loss LossOf(const SalvagedPrefs& salvaged) {
    return {.count = salvaged.lost, .mayBeMore = salvaged.isPartial};
}

// What a damage must leave, beyond an honest salvage: the number of names lost (when the file could be read to its
// end), and whether every key written is kept as it was.
struct DamageCase {
    const char* name;
    void (*damage)(std::string& bytes, const Layout& layout);
    bool isPartial;
    std::optional<int> lost;
    bool keepsEveryKey;
};

const DamageCase kDamages[] = {
    {"FirstLeaf", [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.leaves.front()); }, false, {}, false},
    {"MiddleLeaf",
     [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.leaves[at.leaves.size() / 2]); },
     false,
     {},
     false},
    {"LastLeafWithTheLargestRowid",
     [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.leaves.back()); },
     false,
     {},
     false},
    {"InteriorRoot", [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.root); }, false, {}, false},
    {"LeafOfRandomBytes",
     [](std::string& bytes, const Layout& at) { Scramble(bytes, at.leaves[2]); },
     false,
     {},
     false},
    // The row's name: it is kept, and so is the name that the index gives the row.
    {"KeyName", [](std::string& bytes, const Layout& at) { bytes[Find(bytes, at.leaves[1], "key_1") + 2] ^= 0x01; },
     false, 0, true},
    // The type of the value says that it runs past the end of its row.
    {"Value", [](std::string& bytes, const Layout& at) { bytes[Find(bytes, at.leaves[1], "key_1") - 1] = 0x7f; }, false,
     1, false},
    {"OverflowPage", [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.overflow); }, false, 1, false},
    {"IndexRoot", [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.indexRoot); }, false, 0, true},
    {"IndexLeaf", [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.indexLeaves.front()); }, false, 0,
     true},
    {"IndexLeafOfRandomBytes",
     [](std::string& bytes, const Layout& at) { Scramble(bytes, at.indexLeaves.back()); },
     false,
     {},
     true},
    // A row's name, and the divider of its page in the root, so that a lookup of the row fails.
    {"KeyNameAndDivider",
     [](std::string& bytes, const Layout& at) {
         bytes[Find(bytes, at.leaves[1], "key_1") + 2] ^= 0x01;
         const size_t root = (at.root - 1) * kPageSize;
         const auto cell = [&](int index) {
             return root + static_cast<unsigned char>(bytes[root + 12 + 2 * index]) * 256 +
                    static_cast<unsigned char>(bytes[root + 13 + 2 * index]) + 4;
         };
         // The first divider as a varint of two bytes, in place of the second, which is at least as long.
         const int first = static_cast<unsigned char>(bytes[cell(0)]) & 0x80
                               ? (bytes[cell(0)] & 0x7f) << 7 | bytes[cell(0) + 1]
                               : bytes[cell(0)];
         ASSERT_TRUE(bytes[cell(1)] & 0x80);
         bytes[cell(1)] = static_cast<char>(0x80 | first >> 7);
         bytes[cell(1) + 1] = static_cast<char>(first & 0x7f);
     },
     false, 0, true},
    // The index's copy of a name, in order and out of it: the row keeps its own name and value.
    {"IndexNameInOrder",
     [](std::string& bytes, const Layout& at) { bytes[FindIn(bytes, at.indexLeaves, "key_499") + 6] ^= 0x40; }, false,
     0, true},
    // Out of order, the damaged name is not taken, and is counted lost.
    {"IndexNameOutOfOrder",
     [](std::string& bytes, const Layout& at) { bytes[FindIn(bytes, at.indexLeaves, "key_300") + 4] ^= 0x04; }, false,
     1, true},
    // The index gives key_301 the row of key_302: each keeps its own.
    {"IndexRowidOfAnotherKey",
     [](std::string& bytes, const Layout& at) {
         const size_t entry = FindIn(bytes, at.indexLeaves, "key_301");
         ASSERT_EQ(bytes.substr(entry + 7, 2), std::string("\x01\x2e", 2));
         bytes[entry + 8] = 0x2f;
     },
     false, 0, true},
    // One row's name made another's: the index tells which of the two is that key's, and gives the other its own.
    // The row of a lower rowid, so that it comes first.
    {"KeyNameOfAnotherKey",
     [](std::string& bytes, const Layout& at) {
         const size_t page = (at.leaves[1] - 1) * kPageSize;
         size_t name = bytes.find("key_", page);
         while ((bytes[name + 6] - '0') % 2 != 0) name = bytes.find("key_", name + 1);
         ASSERT_LT(name, page + kPageSize);
         bytes[name + 6] ^= 0x01;
     },
     false, 0, true},
    // The names of the rows lost with a late leaf of the table are read from the index past its first leaf.
    {"LateLeafAndFirstIndexLeaf",
     [](std::string& bytes, const Layout& at) {
         ZeroPage(bytes, at.leaves[at.leaves.size() - 2]);
         ZeroPage(bytes, at.indexLeaves.front());
     },
     true,
     {},
     false},
    {"MiddleLeafAndIndex",
     [](std::string& bytes, const Layout& at) {
         ZeroPage(bytes, at.leaves[at.leaves.size() / 2]);
         ZeroPage(bytes, at.indexRoot);
     },
     true,
     {},
     false},
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedPage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPage, KeepsEachRowThatReadsUnderItsOwnName) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    const Save save = MakeSave(file);
    Layout layout;
    {
        SaveFile db(file);
        const auto table = db.Pages("prefs");
        layout.root = table.front().first;
        for (const auto& [page, type] : table) {
            if (type == "leaf") layout.leaves.push_back(page);
            if (type == "overflow" && !layout.overflow) layout.overflow = page;
        }
        const auto index = db.Pages(kKeyIndex);
        layout.indexRoot = index.front().first;
        for (const auto& [page, type] : index) {
            if (type == "leaf") layout.indexLeaves.push_back(page);
        }
    }
    ASSERT_GE(layout.leaves.size(), 4);
    ASSERT_GE(layout.indexLeaves.size(), 2);
    ASSERT_NE(layout.overflow, 0);
    std::string bytes = Read(file);
    GetParam().damage(bytes, layout);
    WriteFile(file, bytes);

    const SalvagedPrefs salvaged = PrefsDatabase::Salvage(file);
    ExpectHonestSalvage(salvaged.values, LossOf(salvaged), save.values, file, save.rowids);
    EXPECT_EQ(salvaged.isPartial, GetParam().isPartial);
    if (GetParam().lost) {
        EXPECT_EQ(salvaged.lost, *GetParam().lost);
    }
    // Every name is either kept or counted lost.
    if (!salvaged.isPartial) {
        int missing = 0;
        for (const auto& [name, value] : save.values) missing += !salvaged.values.contains(name);
        EXPECT_GE(salvaged.lost, missing);
    }
    if (GetParam().keepsEveryKey) {
        for (const auto& [name, value] : save.values) {
            EXPECT_TRUE(salvaged.values.contains(name) && salvaged.values.at(name) == value) << name;
        }
    }
    EXPECT_TRUE(Read(file) == bytes);
}

INSTANTIATE_TEST_SUITE_P(Salvage, DamagedPage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// One page of `pages` zeroed, scrambled or with a few bits flipped, as `kind` says.
void DamageOneOf(std::string& bytes, const std::vector<int>& pages, int kind, std::mt19937& chance) {
    const int page = pages[std::uniform_int_distribution<size_t>(0, pages.size() - 1)(chance)];
    switch (kind % 3) {
        case 0:
            FlipBits(bytes, std::vector{page}, std::uniform_int_distribution<int>(1, 8)(chance), chance);
            break;
        case 1:
            ZeroPage(bytes, page);
            break;
        default:
            Scramble(bytes, page);
    }
}

// Damage anywhere, of every kind, then in the table and the index at once, judged against what was written and what
// the file's own rows still read.
TEST(Salvage, RandomDamageAnywhereKeepsOnlyOwnRowsAndCountsWhatItLost) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    const Save save = MakeSave(file);
    const SaveLayout layout = LayoutOf(file);
    std::vector<int> table = layout.leaves;
    table.insert(table.end(), layout.interior.begin(), layout.interior.end());
    table.insert(table.end(), layout.overflow.begin(), layout.overflow.end());
    std::vector<int> index = layout.indexLeaves;
    index.insert(index.end(), layout.indexInterior.begin(), layout.indexInterior.end());
    const std::string sound = Read(file);
    const int pages = static_cast<int>(sound.size() / kPageSize);
    std::vector<int> every(pages);
    std::iota(every.begin(), every.end(), 1);
    std::mt19937 chance(24);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        std::string bytes = sound;
        const int page = std::uniform_int_distribution<int>(1, pages)(chance);
        if (round >= 40) {
            DamageOneOf(bytes, table, round, chance);
            DamageOneOf(bytes, index, round / 3, chance);
        } else if (round % 4 < 2) {
            FlipBits(bytes, every, 1 + round % 8, chance);
        } else if (round % 4 == 2) {
            ZeroPage(bytes, page);
        } else {
            Scramble(bytes, page);
        }
        WriteFile(file, bytes);
        const SalvagedPrefs salvaged = PrefsDatabase::Salvage(file);
        ExpectHonestSalvage(salvaged.values, LossOf(salvaged), save.values, file, save.rowids);
    }
}

class DamagedPageOne : public ::testing::TestWithParam<PageOneFlip> {};

// Page 1 holds the header and the schema but no row: whatever they say, each row is still whole on its own page.
TEST_P(DamagedPageOne, CostsNoRow) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    const Save save = MakeSave(file);
    std::string bytes = Read(file);
    FlipOnPageOne(bytes, GetParam());
    WriteFile(file, bytes);

    const SalvagedPrefs salvaged = PrefsDatabase::Salvage(file);
    ExpectEveryKeyKept(salvaged.values, save.values);
    EXPECT_EQ(salvaged.values.size(), save.values.size());
    EXPECT_EQ(salvaged.lost, 0);
    ExpectHonestSalvage(salvaged.values, LossOf(salvaged), save.values, file, save.rowids);
}

INSTANTIATE_TEST_SUITE_P(SalvageHeader, DamagedPageOne, ::testing::ValuesIn(kHeaderFlips),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(SalvageSchema, DamagedPageOne, ::testing::ValuesIn(kSchemaFlips),
                         [](const auto& info) { return std::string(info.param.name); });

// A damage to a whole save: first what the save goes through while still sound, if anything, then what is done to
// its bytes, if anything.
struct FileDamageCase {
    const char* name;
    int keys;
    void (*change)(const fs::path& file, PrefTable& written);
    void (*damage)(std::string& bytes, const SaveLayout& layout);
};

void ZeroMiddleLeaf(std::string& bytes, const SaveLayout& layout) {
    ZeroPage(bytes, layout.leaves[layout.leaves.size() / 2]);
}

void PointTheIndexAtItself(std::string& bytes, const SaveLayout& layout) {
    ASSERT_FALSE(layout.indexInterior.empty());
    PointAtThemselves(bytes, layout.indexInterior);
}

const FileDamageCase kFileDamages[] = {
    // The one sound leaf holds some 70 rows, each of which reads by its rowid.
    {"TwoLongStretchesAroundASoundLeaf", 6000, nullptr, ZeroTwoStretches},
    // The index gives the deleted key the row that the other key took over.
    {"AStalePageOfTheIndex", 500, PutBackAStaleIndexPage, nullptr},
    {"DeletedRowsOnTheFreelistAndALiveLeafZeroed", 500,
     [](const fs::path& file, PrefTable&) { DeleteRowsOntoTheFreelist(file, 5000); }, ZeroMiddleLeaf},
    {"FiftyThousandRowsWithTheIndexPointingAtItself", 50000, nullptr, PointTheIndexAtItself},
    {"FiftyThousandRowsWithTheIndexPointingAtItselfAndALeafZeroed", 50000, nullptr,
     [](std::string& bytes, const SaveLayout& layout) {
         PointTheIndexAtItself(bytes, layout);
         ZeroMiddleLeaf(bytes, layout);
     }},
};

const FileDamageCase kLongFileDamages[] = {
    {"TwoHundredThousandRowsWithTheIndexPointingAtItself", 200000, nullptr, PointTheIndexAtItself},
    {"TwoHundredThousandRowsWithALeafZeroed", 200000, nullptr, ZeroMiddleLeaf},
};

void PrintTo(const FileDamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedSaveFile : public ::testing::TestWithParam<FileDamageCase> {};

TEST_P(DamagedSaveFile, KeepsEveryRowThatReadsAndNothingElse) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    PrefTable written = MakeSave(file, GetParam().keys, false).values;
    if (GetParam().change) GetParam().change(file, written);
    const std::vector<int64_t> rowids = Rowids(file);
    if (GetParam().damage) {
        std::string bytes = Read(file);
        GetParam().damage(bytes, LayoutOf(file));
        WriteFile(file, bytes);
    }

    const SalvagedPrefs salvaged = PrefsDatabase::Salvage(file);
    ExpectHonestSalvage(salvaged.values, LossOf(salvaged), written, file, rowids);
    for (const auto& [name, value] : salvaged.values) {
        EXPECT_FALSE(name.starts_with(kDeletedPrefix)) << name << " was deleted, and came back";
    }
}

INSTANTIATE_TEST_SUITE_P(Salvage, DamagedSaveFile, ::testing::ValuesIn(kFileDamages),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(LongSalvage, DamagedSaveFile, ::testing::ValuesIn(kLongFileDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Salvage, StopsWhenItsTimeIsUp) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    const Save save = MakeSave(file, 20000);
    std::string bytes = Read(file);
    ZeroPage(bytes, SaveFile(file).Pages("prefs").back().first);
    WriteFile(file, bytes);

    const SalvagedPrefs salvaged = PrefsDatabase::Salvage(file, std::chrono::seconds(0));
    EXPECT_TRUE(salvaged.isPartial);
    EXPECT_LT(salvaged.values.size(), save.values.size() / 10);
    for (const auto& [key, value] : salvaged.values) EXPECT_EQ(value, save.values.at(key)) << key;
}

// What the log says was lost.
Loss LostIn(const LogCapture& log) {
    std::string lines;
    for (const std::string& line : log.lines) lines += line + "\n";
    return quindle::LostIn(lines);
}

class DamagedSave : public ::testing::Test {
protected:
    void TearDown() override { DataFolder::Close(); }

    // Through a path that begins with "//", which SQLite must not take for the name of a host.
    fs::path Folder() const { return "/" + _folder.path().string(); }
    fs::path File(const char* name) const { return _folder.path() / name; }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder.path())) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }
    PrefTable NewSave() {
        DataFolder::Close();
        return PrefsDatabase(File("prefs.db")).ReadAll();
    }

    ScratchFolder _folder;
};

TEST_F(DamagedSave, IsReplacedByWhatCanBeReadAndKeptAsItWas) {
    const Save save = MakeSave(File("prefs.db"));
    std::string bytes = Read(File("prefs.db"));
    {
        SaveFile db(File("prefs.db"));
        ZeroPage(bytes, db.Pages("sqlite_autoindex_prefs_1").front().first);
        bytes[Find(bytes, db.Pages("prefs")[1].first, "key_001") + 2] ^= 0x01;
    }
    WriteFile(File("prefs.db"), bytes);

    LogCapture log;
    DataFolder::Open(Folder());
    EXPECT_EQ(log.Count("500 keys of the damaged save were kept and none was lost"), 1)
        << ::testing::PrintToString(log.lines);
    EXPECT_THAT(PlayerNotices::Take(), Optional(HasSubstr("some progress may be lost")));
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.db", "prefs.db.damaged"}));
    EXPECT_TRUE(Read(File("prefs.db.damaged")) == bytes);
    // With the index gone, the damaged name is all there is to go by.
    PrefTable expected = save.values;
    expected["kex_001"] = expected.extract("key_001").mapped();
    EXPECT_EQ(NewSave(), expected);
}

TEST_F(DamagedSave, InWalModeIsKeptWithItsJournalAsFound) {
    int page = 0;
    {
        SaveFile db(File("prefs.db"));
        db.Run("PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN");
        for (int i = 0; i < 200; ++i) {
            db.Run(fmt::format("INSERT INTO prefs VALUES('key_{:03}', '{}')", i, std::string(40, 'a')));
        }
        db.Run("COMMIT; PRAGMA wal_checkpoint(TRUNCATE); UPDATE prefs SET value = 'newer' WHERE key = 'key_199'");
        // The second leaf of the table, which the journal does not hold.
        page = db.Pages("prefs")[2].first;
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    ASSERT_TRUE(fs::exists(File("prefs.db-wal")));
    std::string bytes = Read(File("prefs.db"));
    ZeroPage(bytes, page);
    WriteFile(File("prefs.db"), bytes);
    const std::string wal = Read(File("prefs.db-wal"));

    DataFolder::Open(Folder());
    EXPECT_TRUE(Read(File("prefs.db.damaged")) == bytes);
    EXPECT_TRUE(Read(File("prefs.db.damaged-wal")) == wal);
    EXPECT_TRUE(fs::exists(File("prefs.db.damaged-shm")));
    const PrefTable kept = NewSave();
    EXPECT_EQ(kept.at("key_199"), PrefValue("newer"));
    EXPECT_EQ(kept.at("key_000"), PrefValue(std::string(40, 'a')));
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.db", "prefs.db.damaged", "prefs.db.damaged-shm",
                                                 "prefs.db.damaged-wal"}));
}

// A launch killed while it saved leaves a journal that undoes the half-written save; damage found after it is played
// back leaves the last whole save to be salvaged.
TEST_F(DamagedSave, WithAHotJournalKeepsTheLastWholeSave) {
    const Save save = MakeSave(File("prefs.db"));
    // A leaf that the half-written save does not reach, so that it stays damaged once the journal is played back.
    const int untouched = SaveFile(File("prefs.db")).Pages("prefs").back().first;
    {
        SaveFile saving(File("prefs.db"));
        // Pages go to the file before the end of the transaction.
        saving.Run("PRAGMA cache_size = 1; BEGIN; UPDATE prefs SET value = 'half-written' WHERE rowid < 200");
        fs::copy_file(File("prefs.db"), File("killed.db"));
        fs::copy_file(File("prefs.db-journal"), File("killed.db-journal"));
        saving.Run("ROLLBACK");
    }
    fs::rename(File("killed.db"), File("prefs.db"));
    fs::rename(File("killed.db-journal"), File("prefs.db-journal"));
    std::string bytes = Read(File("prefs.db"));
    ASSERT_NE(bytes.find("half-written"), std::string::npos);
    ZeroPage(bytes, untouched);
    WriteFile(File("prefs.db"), bytes);

    DataFolder::Open(Folder());
    EXPECT_THAT(PlayerNotices::Take(), Optional(HasSubstr("some progress may be lost")));
    const PrefTable kept = NewSave();
    EXPECT_GT(kept.size(), save.values.size() / 2);
    for (const auto& [key, value] : kept) EXPECT_EQ(value, save.values.at(key)) << key;
}

// Each round kills the launch at a later moment of its salvage; the next launch keeps all that was readable.
TEST_F(DamagedSave, ALaunchKilledAtAnyMomentLosesNothing) {
    constexpr int kRounds = 40;
    MakeSave(File("prefs.db"), 3000);
    std::string bytes = Read(File("prefs.db"));
    ZeroPage(bytes, SaveFile(File("prefs.db")).Pages("prefs")[3].first);
    // Left behind by some other program: no hot journal, but one that must go aside with the file.
    const std::string journal(512, '\0');

    // Killed after `life`, or left to finish.
    const auto launch = [&](std::optional<std::chrono::microseconds> life) {
        const pid_t child = fork();
        if (child == 0) {
            DataFolder::Open(Folder());
            _exit(0);
        }
        if (life) {
            std::this_thread::sleep_for(*life);
            kill(child, SIGKILL);
        }
        waitpid(child, nullptr, 0);
    };
    const auto damage = [&] {
        for (const std::string& name : Files()) fs::remove(File(name.c_str()));
        WriteFile(File("prefs.db"), bytes);
        WriteFile(File("prefs.db-journal"), journal);
    };
    damage();
    const auto start = std::chrono::steady_clock::now();
    launch(std::nullopt);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const PrefTable salvaged = NewSave();
    ASSERT_GT(salvaged.size(), 2000u);

    for (int round = 0; round < kRounds; ++round) {
        damage();
        launch(whole * round / kRounds);
        // Sometimes twice.
        if (round % 3 == 0) launch(whole * (kRounds - round) / kRounds);
        DataFolder::Open(Folder());
        EXPECT_EQ(NewSave(), salvaged) << "round " << round;
        EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.db", "prefs.db.damaged", "prefs.db.damaged-journal"}))
            << "round " << round;
        EXPECT_TRUE(Read(File("prefs.db.damaged")) == bytes);
        EXPECT_TRUE(Read(File("prefs.db.damaged-journal")) == journal);
    }
}

// A save whose middle leaf is zeroed, with a journal that some other program left beside it.
Save MakeDamagedSave(const fs::path& file) {
    const Save save = MakeSave(file);
    std::string bytes = Read(file);
    const auto table = SaveFile(file).Pages("prefs");
    ZeroPage(bytes, table[table.size() / 2].first);
    WriteFile(file, bytes);
    WriteFile(file.string() + "-journal", std::string(512, '\0'));
    return save;
}

struct Leftover {
    const char* name;
    void (*make)(const fs::path& folder);
};

const Leftover kLeftovers[] = {
    {"AFolderWhereTheNewSaveIsBuilt",
     [](const fs::path& folder) {
         fs::create_directories(folder / "prefs.db.new" / "inside");
         WriteFile(folder / "prefs.db.new" / "inside" / "file", "x");
     }},
    {"AHalfBuiltNewSaveWithItsJournal",
     [](const fs::path& folder) {
         WriteFile(folder / "prefs.db.new", std::string(kPageSize, 'x'));
         WriteFile(folder / "prefs.db.new-journal", std::string(kPageSize, 'x'));
     }},
    {"AHalfMadeCopy", [](const fs::path& folder) { WriteFile(folder / "prefs.db.damaged.partial", "half"); }},
    {"AFolderWhereTheBuiltSaveGoes",
     [](const fs::path& folder) { fs::create_directories(folder / "prefs.db.salvaged" / "inside"); }},
};

void PrintTo(const Leftover& leftover, std::ostream* out) {
    *out << leftover.name;
}

class LeftoverOfASalvage : public DamagedSave, public ::testing::WithParamInterface<Leftover> {};

TEST_P(LeftoverOfASalvage, IsClearedAndTheSaveSalvaged) {
    const Save save = MakeDamagedSave(File("prefs.db"));
    GetParam().make(_folder.path());
    LogCapture log;
    DataFolder::Open(Folder());
    EXPECT_THAT(PlayerNotices::Take(), Optional(HasSubstr("some progress may be lost")));
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.db", "prefs.db.damaged", "prefs.db.damaged-journal"}));
    ExpectHonestSalvage(NewSave(), LostIn(log), save.values, File("prefs.db.damaged"), save.rowids);
}

INSTANTIATE_TEST_SUITE_P(Salvage, LeftoverOfASalvage, ::testing::ValuesIn(kLeftovers),
                         [](const auto& info) { return std::string(info.param.name); });

// Each name that the salvage writes, and the aside copy's own, as a link to a file elsewhere.
const char* const kLinkedNames[] = {
    "prefs.db.damaged", "prefs.db.damaged.partial", "prefs.db.damaged-journal", "prefs.db.damaged-journal.partial",
    "prefs.db.new",     "prefs.db.new-journal",     "prefs.db.salvaged"};

class LinkedName : public DamagedSave, public ::testing::WithParamInterface<const char*> {};

TEST_P(LinkedName, ChangesNothingElsewhere) {
    const ScratchFolder elsewhere;
    const fs::path other = elsewhere.path() / "other";
    WriteFile(other, "not the game's");
    const Save save = MakeDamagedSave(File("prefs.db"));
    fs::create_symlink(other, File(GetParam()));
    LogCapture log;
    DataFolder::Open(Folder());
    EXPECT_EQ(Read(other), "not the game's");
    const std::string aside = fs::exists(File("prefs.db.damaged-2")) ? "prefs.db.damaged-2" : "prefs.db.damaged";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File(aside.c_str()))));
    ExpectHonestSalvage(NewSave(), LostIn(log), save.values, File(aside.c_str()), save.rowids);
}

INSTANTIATE_TEST_SUITE_P(Salvage, LinkedName, ::testing::ValuesIn(kLinkedNames), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// A player may keep the save elsewhere and link to it: it is read through the link and left as it is.
TEST_F(DamagedSave, ThatIsALinkIsReadThroughItAndLeftAsItIs) {
    const ScratchFolder elsewhere;
    const fs::path kept = elsewhere.path() / "my.db";
    const Save save = MakeDamagedSave(kept);
    const std::string bytes = Read(kept);
    fs::create_symlink(kept, File("prefs.db"));
    LogCapture log;
    DataFolder::Open(Folder());
    EXPECT_TRUE(Read(kept) == bytes);
    EXPECT_TRUE(Read(File("prefs.db.damaged")) == bytes);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File("prefs.db"))));
    ExpectHonestSalvage(NewSave(), LostIn(log), save.values, kept, save.rowids);
}

// Runs `body` in a child with the folder on a disk of its own with `free` bytes left; false when the system does
// not let it make one.
std::optional<int> OnASmallDisk(const fs::path& folder, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        const bool isRoot = geteuid() == 0;
        if (unshare(CLONE_NEWNS | (isRoot ? 0 : CLONE_NEWUSER)) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("quindle", folder.c_str(), "tmpfs", 0, "size=1m") != 0) {
            _exit(77);
        }
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Fills the disk that holds `folder` but for `room` bytes.
void Fill(const fs::path& folder, size_t room) {
    const int file = open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(kPageSize, 'f');
    while (write(file, block.data(), block.size()) > 0) {
    }
    ftruncate(file, lseek(file, 0, SEEK_CUR) - static_cast<off_t>(room));
    close(file);
}

// Where the disk fills up: with no room for the copy aside, or with room for it but not for the new save.
struct FullDiskCase {
    const char* name;
    bool hasRoomForTheCopy;
};

class OnAFullDisk : public DamagedSave, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(OnAFullDisk, ADamagedSaveIsRefusedAsFullAndNothingHalfMadeIsLeft) {
    const std::optional<int> result = OnASmallDisk(_folder.path(), [&] {
        MakeDamagedSave(File("prefs.db"));
        const std::string bytes = Read(File("prefs.db"));
        // The copy of the journal and of the file, and a little, but not a new save as well.
        Fill(_folder.path(), GetParam().hasRoomForTheCopy ? bytes.size() + 3 * kPageSize : 2 * kPageSize);
        std::string refusal;
        try {
            DataFolder::Open(Folder());
        } catch (const StorageError& error) {
            refusal = error.what();
        }
        fs::remove(File("filler"));
        std::vector<std::string> expected{"prefs.db", "prefs.db-journal"};
        if (GetParam().hasRoomForTheCopy)
            expected.insert(expected.end(), {"prefs.db.damaged", "prefs.db.damaged-journal"});
        const std::vector<std::string> files = Files();
        fmt::print(stderr, "{}\n{}\n", refusal, fmt::join(files, " "));
        return refusal.find("the disk is full") != std::string::npos && Read(File("prefs.db")) == bytes &&
                       files == expected
                   ? 0
                   : 1;
    });
    if (!result) GTEST_SKIP() << "the system does not let a test make a disk of its own";
    EXPECT_EQ(*result, 0);
}

INSTANTIATE_TEST_SUITE_P(Salvage, OnAFullDisk,
                         ::testing::Values(FullDiskCase{"NoRoomForTheCopy", false},
                                           FullDiskCase{"NoRoomForTheNewSave", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the index whole, every row is kept as it reads, and every key that a lookup by its name still reads as it was
// is kept so. A lookup may also read another key's row, whose rowid the damage gave it, so it is no judge of values.
TEST_F(DamagedSave, WithBitsFlippedInTheTableKeepsEveryRowAsItReads) {
    const Save save = MakeSave(File("prefs.db"));
    const std::string sound = Read(File("prefs.db"));
    std::vector<int> pages;
    for (const auto& [page, type] : SaveFile(File("prefs.db")).Pages("prefs")) pages.push_back(page);
    std::mt19937 chance(17);
    int salvaged = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        std::string bytes = sound;
        FlipBits(bytes, pages, 16, chance);
        fs::remove(File("prefs.db.damaged"));
        WriteFile(File("prefs.db"), bytes);
        LogCapture log;
        DataFolder::Open(Folder());
        const auto notice = PlayerNotices::Take();
        const PrefTable kept = NewSave();
        if (!notice) continue;
        EXPECT_TRUE(Read(File("prefs.db.damaged")) == bytes);
        ExpectHonestSalvage(kept, LostIn(log), save.values, File("prefs.db.damaged"), save.rowids);
        for (const auto& [key, value] : save.values) {
            if (LookUp(File("prefs.db.damaged"), key) == value) {
                EXPECT_TRUE(kept.contains(key)) << key;
            }
        }
        salvaged += notice->find("some progress") != std::string::npos;
    }
    // Most rounds damage the file, and most of those leave something to keep.
    EXPECT_GT(salvaged, 10);
}

}  // namespace
}  // namespace quindle
