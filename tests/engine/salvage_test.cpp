// A damaged save keeps, under each name, what a lookup by that name still finds in it, says what it lost, and comes
// through a launch killed at any moment of the salvage.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/assets/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/player_notices.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_database.h"
#include "support/damage.h"
#include "support/test_world.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Optional;

constexpr int kPageSize = 4096;
constexpr int64_t kLargestRowid = std::numeric_limits<int64_t>::max();

// SQLite's own interface, to make damaged files and to see what they still answer.
class Sqlite {
public:
    explicit Sqlite(const fs::path& file, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        sqlite3_open_v2(file.c_str(), &_db, flags, nullptr);
    }
    Sqlite(const Sqlite&) = delete;
    ~Sqlite() { sqlite3_close(_db); }
    sqlite3* get() const { return _db; }

    void Run(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

    // The rows of a query, each as its columns; nullopt when it fails.
    std::optional<std::vector<std::vector<PrefValue>>> Query(const char* sql,
                                                             const std::optional<PrefValue>& parameter = {}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
        if (const auto* text = parameter ? std::get_if<std::string>(&*parameter) : nullptr) {
            sqlite3_bind_text(statement, 1, text->c_str(), -1, SQLITE_TRANSIENT);
        } else if (parameter) {
            sqlite3_bind_int64(statement, 1, std::get<int64_t>(*parameter));
        }
        std::vector<std::vector<PrefValue>> rows;
        int code = SQLITE_ROW;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
                    row.emplace_back(int64_t{sqlite3_column_int64(statement, column)});
                } else {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                    row.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
                }
            }
        }
        sqlite3_finalize(statement);
        return code == SQLITE_DONE ? std::optional(rows) : std::nullopt;
    }

    // The table's or the index's pages in the order of their keys, as (page, "leaf" or "internal").
    std::vector<std::pair<int, std::string>> Pages(const char* tree) {
        std::vector<std::pair<int, std::string>> pages;
        const auto rows = Query("SELECT pageno, pagetype FROM dbstat WHERE name = ?1 ORDER BY path", tree);
        for (const auto& row : rows.value()) {
            pages.emplace_back(std::get<int64_t>(row[0]), std::get<std::string>(row[1]));
        }
        return pages;
    }

private:
    sqlite3* _db = nullptr;
};

// A save of several table pages under an interior root. The last key has the largest rowid there is.
struct Save {
    PrefTable values;
    std::vector<int64_t> rowids;
};

Save MakeSave(const fs::path& file, int keys = 500) {
    Save save;
    Sqlite db(file);
    db.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN");
    for (int i = 0; i < keys; ++i) {
        const std::string key = fmt::format("key_{:03}", i);
        // Texts shorter than 57 letters, whose type fits in one byte of the row's header.
        const PrefValue value =
            i % 3 == 0 ? PrefValue(int64_t{i * 37}) : PrefValue(std::string(20 + i % 30, 'a' + i % 26));
        const int64_t rowid = i + 1 == keys ? kLargestRowid : i + 1;
        const std::string text = std::holds_alternative<int64_t>(value) ? std::to_string(std::get<int64_t>(value))
                                                                        : "'" + std::get<std::string>(value) + "'";
        db.Run(fmt::format("INSERT INTO prefs(rowid, key, value) VALUES({}, '{}', {})", rowid, key, text));
        save.values[key] = value;
        save.rowids.push_back(rowid);
    }
    db.Run("COMMIT");
    return save;
}

// What a salvage of the damaged file must keep. A name holds what a lookup by it finds, when that works. Otherwise
// it holds the row that the index gives it, or else a row read under that name that the index gives no other name.
// A name that the index gives, or whose lookup fails, and that holds nothing is lost.
struct Readable {
    PrefTable values;
    int lost = 0;
};

Readable WhatCanBeRead(const fs::path& damaged, const Save& save, const PrefTable& kept) {
    // A copy, as reading may add files beside it.
    const ScratchFolder scratch;
    fs::copy_file(damaged, scratch.path() / "copy.db");
    for (const char* journal : {"-wal", "-shm"}) {
        if (fs::exists(damaged.string() + journal)) {
            fs::copy_file(damaged.string() + journal, scratch.path() / fmt::format("copy.db{}", journal));
        }
    }
    Sqlite db(scratch.path() / "copy.db", SQLITE_OPEN_READWRITE);
    // What reads by rowid and a plain scan find.
    std::map<int64_t, std::pair<std::string, PrefValue>> rows;
    for (const int64_t rowid : save.rowids) {
        const auto row = db.Query("SELECT key, value FROM prefs WHERE rowid = ?1", rowid);
        if (row && !row->empty())
            rows.emplace(rowid, std::pair(std::get<std::string>(row->front()[0]), row->front()[1]));
    }
    if (const auto scan = db.Query("SELECT rowid, key, value FROM prefs NOT INDEXED")) {
        for (const auto& row : *scan)
            rows.emplace(std::get<int64_t>(row[0]), std::pair(std::get<std::string>(row[1]), row[2]));
    }
    PrefKeys names;
    for (const auto& [name, value] : save.values) names.insert(name);
    for (const auto& [rowid, row] : rows) names.insert(row.first);
    for (const auto& [name, value] : kept) names.insert(name);
    std::map<int64_t, std::string> indexed;
    std::map<std::string, int64_t> rowidOf;
    for (const std::string& name : names) {
        const auto entry = db.Query("SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1 WHERE key = ?1", name);
        if (entry && !entry->empty()) {
            rowidOf[name] = std::get<int64_t>(entry->front()[0]);
            indexed[rowidOf[name]] = name;
        }
    }
    Readable readable;
    for (const std::string& name : names) {
        const auto found = db.Query("SELECT value FROM prefs WHERE key = ?1", name);
        const auto row = std::ranges::find_if(rows, [&](const auto& read) {
            return read.second.first == name && (!indexed.contains(read.first) || indexed[read.first] == name);
        });
        if (found && !found->empty()) {
            readable.values[name] = found->front()[0];
        } else if (rowidOf.contains(name) && rows.contains(rowidOf[name])) {
            readable.values[name] = rows[rowidOf[name]].second;
        } else if (row != rows.end()) {
            readable.values[name] = row->second.second;
        } else if (!found || rowidOf.contains(name)) {
            ++readable.lost;
        }
    }
    return readable;
}

// The names on which the two differ, for a short message.
std::string Difference(const PrefTable& kept, const PrefTable& readable) {
    std::string names;
    for (const auto& [name, value] : kept) {
        if (!readable.contains(name) || readable.at(name) != value) names += " kept " + name;
    }
    for (const auto& [name, value] : readable) {
        if (!kept.contains(name)) names += " not kept " + name;
    }
    return names;
}

std::string Read(const fs::path& file) {
    return ReadFile(file).value_or("");
}

void Zero(std::string& bytes, int page) {
    bytes.replace((page - 1) * kPageSize, kPageSize, std::string(kPageSize, '\0'));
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
    int indexLeaf = 0;
};

struct DamageCase {
    const char* name;
    void (*damage)(std::string& bytes, const Layout& layout);
    bool isPartial;
};

const DamageCase kDamages[] = {
    {"FirstLeaf", [](std::string& bytes, const Layout& at) { Zero(bytes, at.leaves.front()); }, false},
    {"MiddleLeaf", [](std::string& bytes, const Layout& at) { Zero(bytes, at.leaves[at.leaves.size() / 2]); }, false},
    {"LastLeafWithTheLargestRowid", [](std::string& bytes, const Layout& at) { Zero(bytes, at.leaves.back()); }, false},
    {"InteriorRoot", [](std::string& bytes, const Layout& at) { Zero(bytes, at.root); }, false},
    {"KeyName", [](std::string& bytes, const Layout& at) { bytes[Find(bytes, at.leaves[1], "key_1") + 2] ^= 0x01; },
     false},
    // The type of the value says that it runs past the end of its row.
    {"Value", [](std::string& bytes, const Layout& at) { bytes[Find(bytes, at.leaves[1], "key_1") - 1] = 0x7f; },
     false},
    {"Index", [](std::string& bytes, const Layout& at) { Zero(bytes, at.indexRoot); }, false},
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
     false},
    // The last name, which stays in order.
    {"IndexKey", [](std::string& bytes, const Layout& at) { bytes[Find(bytes, at.indexLeaf, "key_499") + 6] ^= 0x40; },
     false},
    {"MiddleLeafAndIndex",
     [](std::string& bytes, const Layout& at) {
         Zero(bytes, at.leaves[at.leaves.size() / 2]);
         Zero(bytes, at.indexRoot);
     },
     true},
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedPage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPage, KeepsWhatALookupByNameFinds) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    const Save save = MakeSave(file);
    Layout layout;
    {
        Sqlite db(file);
        const auto table = db.Pages("prefs");
        layout.root = table.front().first;
        for (const auto& [page, type] : table) {
            if (type == "leaf") layout.leaves.push_back(page);
        }
        const auto index = db.Pages("sqlite_autoindex_prefs_1");
        layout.indexRoot = index.front().first;
        layout.indexLeaf = index.back().first;
    }
    ASSERT_GE(layout.leaves.size(), 4);
    ASSERT_NE(layout.indexRoot, layout.indexLeaf);
    std::string bytes = Read(file);
    GetParam().damage(bytes, layout);
    WriteFile(file, bytes);

    const SalvagedPrefs salvaged = PrefsDatabase::Salvage(file);
    const Readable readable = WhatCanBeRead(file, save, salvaged.values);
    EXPECT_TRUE(salvaged.values == readable.values) << Difference(salvaged.values, readable.values);
    EXPECT_EQ(salvaged.isPartial, GetParam().isPartial);
    if (salvaged.isPartial) {
        EXPECT_LE(salvaged.lost, readable.lost);
    } else {
        EXPECT_EQ(salvaged.lost, readable.lost);
    }
    // Every name is either kept or counted lost; a damaged one may stand for its sound one.
    if (!salvaged.isPartial) {
        EXPECT_GE(salvaged.values.size() + salvaged.lost, save.values.size() - 1);
    }
    EXPECT_TRUE(Read(file) == bytes);
}

INSTANTIATE_TEST_SUITE_P(Salvage, DamagedPage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Salvage, StopsWhenItsTimeIsUp) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    const Save save = MakeSave(file, 20000);
    std::string bytes = Read(file);
    Zero(bytes, Sqlite(file).Pages("prefs").back().first);
    WriteFile(file, bytes);

    const SalvagedPrefs salvaged = PrefsDatabase::Salvage(file, std::chrono::seconds(0));
    EXPECT_TRUE(salvaged.isPartial);
    EXPECT_LT(salvaged.values.size(), save.values.size() / 10);
    for (const auto& [key, value] : salvaged.values) EXPECT_EQ(value, save.values.at(key)) << key;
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
        Sqlite db(File("prefs.db"));
        Zero(bytes, db.Pages("sqlite_autoindex_prefs_1").front().first);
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
        Sqlite db(File("prefs.db"));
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
    Zero(bytes, page);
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
    const int untouched = Sqlite(File("prefs.db")).Pages("prefs").back().first;
    {
        Sqlite saving(File("prefs.db"));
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
    Zero(bytes, untouched);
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
    Zero(bytes, Sqlite(File("prefs.db")).Pages("prefs")[3].first);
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

// With the index whole, every key that a lookup by its name still reads as it was is kept so.
TEST_F(DamagedSave, WithBitsFlippedInTheTableKeepsWhatALookupByNameFinds) {
    const Save save = MakeSave(File("prefs.db"));
    const std::string sound = Read(File("prefs.db"));
    std::vector<int> pages;
    for (const auto& [page, type] : Sqlite(File("prefs.db")).Pages("prefs")) pages.push_back(page);
    std::mt19937 chance(17);
    int salvaged = 0;
    for (int round = 0; round < 30; ++round) {
        std::string bytes = sound;
        FlipBits(bytes, pages, 16, chance);
        fs::remove(File("prefs.db.damaged"));
        WriteFile(File("prefs.db"), bytes);
        DataFolder::Open(Folder());
        const auto notice = PlayerNotices::Take();
        const PrefTable kept = NewSave();
        if (!notice) continue;
        EXPECT_TRUE(Read(File("prefs.db.damaged")) == bytes);
        Sqlite damaged(File("prefs.db.damaged"), SQLITE_OPEN_READONLY);
        for (const auto& [key, value] : kept) {
            if (const auto found = damaged.Query("SELECT value FROM prefs WHERE key = ?1", key);
                found && !found->empty()) {
                EXPECT_EQ(value, found->front()[0]) << key << " in round " << round;
            }
        }
        for (const auto& [key, value] : save.values) {
            const auto found = damaged.Query("SELECT value FROM prefs WHERE key = ?1", key);
            if (found && !found->empty() && found->front()[0] == value) {
                EXPECT_TRUE(kept.contains(key)) << key << " in round " << round;
            }
        }
        salvaged += notice->find("some progress") != std::string::npos;
    }
    // Most rounds damage the file, and most of those leave something to keep.
    EXPECT_GT(salvaged, 10);
}

}  // namespace
}  // namespace quindle
