// A damaged save keeps every row that still reads whole, under its own name and with its own value, wherever the
// damage is: in the header or the schema on page 1, in the table's pages, in the key index, which only ever names a
// row whose own name cannot be read; no value comes from a page that the save no longer uses; what it lost it counts,
// and it says "none" only when nothing was. It is judged against the values written and the damaged file's own rows
// read by rowid through the table alone, never through the index.
#include <sqlite3.h>

#include <chrono>
#include <numeric>
#include <random>

#include "engine/assets/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/player_notices.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_database.h"
#include "engine/storage/salvage.h"
#include "support/save_file.h"
#include "support/test_world.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Optional;

constexpr int kPageSize = kSavePageSize;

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
    {"FirstLeaf", [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.leaves.front()); }, true, {}, false},
    {"MiddleLeaf",
     [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.leaves[at.leaves.size() / 2]); },
     true,
     {},
     false},
    {"LastLeafWithTheLargestRowid",
     [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.leaves.back()); },
     true,
     {},
     false},
    {"InteriorRoot", [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.root); }, true, {}, false},
    {"LeafOfRandomBytes", [](std::string& bytes, const Layout& at) { Scramble(bytes, at.leaves[2]); }, true, {}, false},
    // The row's name: it is kept, and so is the name that the index gives the row.
    {"KeyName",
     [](std::string& bytes, const Layout& at) { bytes[FindOnPage(bytes, at.leaves[1], "key_1") + 2] ^= 0x01; }, false,
     0, true},
    // The type of the value says that it runs past the end of its row.
    {"Value", [](std::string& bytes, const Layout& at) { bytes[FindOnPage(bytes, at.leaves[1], "key_1") - 1] = 0x7f; },
     true, 1, false},
    {"OverflowPage", [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.overflow); }, true, 1, false},
    {"IndexRoot", [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.indexRoot); }, true, 0, true},
    {"IndexLeaf", [](std::string& bytes, const Layout& at) { ZeroPage(bytes, at.indexLeaves.front()); }, true, 0, true},
    {"IndexLeafOfRandomBytes",
     [](std::string& bytes, const Layout& at) { Scramble(bytes, at.indexLeaves.back()); },
     true,
     {},
     true},
    // A row's name, and the divider of its page in the root, so that a lookup of the row fails.
    {"KeyNameAndDivider",
     [](std::string& bytes, const Layout& at) {
         bytes[FindOnPage(bytes, at.leaves[1], "key_1") + 2] ^= 0x01;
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
    const TableSave save = MakeTableSave(file);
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

    const SalvagedPrefs salvaged = SalvageSaveFile(file, file.string() + "-wal", {});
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
    const TableSave save = MakeTableSave(file);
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
        const SalvagedPrefs salvaged = SalvageSaveFile(file, file.string() + "-wal", {});
        ExpectHonestSalvage(salvaged.values, LossOf(salvaged), save.values, file, save.rowids);
    }
}

class DamagedPageOne : public ::testing::TestWithParam<PageOneFlip> {};

// Page 1 holds the header and the schema but no row: whatever they say, each row is still whole on its own page.
TEST_P(DamagedPageOne, CostsNoRow) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    const TableSave save = MakeTableSave(file);
    std::string bytes = Read(file);
    FlipOnPageOne(bytes, GetParam());
    WriteFile(file, bytes);

    const SalvagedPrefs salvaged = SalvageSaveFile(file, file.string() + "-wal", {});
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
    // The deleted rows' rowids lie past every live row's, where the last leaf's reach.
    {"DeletedRowsOnTheFreelistAndTheLastLiveLeafZeroed", 500,
     [](const fs::path& file, PrefTable&) { DeleteRowsOntoTheFreelist(file, 5000); },
     [](std::string& bytes, const SaveLayout& layout) { ZeroPage(bytes, layout.leaves.back()); }},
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
    PrefTable written = MakeTableSave(file, GetParam().keys, false).values;
    if (GetParam().change) GetParam().change(file, written);
    const std::vector<int64_t> rowids = Rowids(file);
    if (GetParam().damage) {
        std::string bytes = Read(file);
        GetParam().damage(bytes, LayoutOf(file));
        WriteFile(file, bytes);
    }

    const SalvagedPrefs salvaged = SalvageSaveFile(file, file.string() + "-wal", {});
    ExpectHonestSalvage(salvaged.values, LossOf(salvaged), written, file, rowids);
    for (const auto& [name, value] : salvaged.values) {
        EXPECT_FALSE(name.starts_with(kDeletedPrefix)) << name << " was deleted, and came back";
    }
}

INSTANTIATE_TEST_SUITE_P(Salvage, DamagedSaveFile, ::testing::ValuesIn(kFileDamages),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(LongSalvage, DamagedSaveFile, ::testing::ValuesIn(kLongFileDamages),
                         [](const auto& info) { return std::string(info.param.name); });

class DamagedSave : public SaveFolderTest {};

TEST_F(DamagedSave, WithBitsFlippedInTheTableKeepsEveryRowAsItReads) {
    const TableSave save = MakeTableSave(File("prefs.db"));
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
        ExpectHonestSalvage(kept, LostIn(log.lines), save.values, File("prefs.db.damaged"), save.rowids);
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
