// What stands beside a save when the game opens it: a journal in WAL mode or a rollback journal that SQLite would
// drop, or play back only in part, is set aside with the save as found, and the log says what may be lost or
// half-written; one that SQLite takes whole is left to it.
#include <sqlite3.h>

#include "engine/assets/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/player_notices.h"
#include "support/save_file.h"
#include "support/test_world.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Optional;

constexpr size_t kWalHeader = 32;
constexpr size_t kWalFrame = 24 + kSavePageSize;
// Of a rollback journal's first header: where its count of page records lies.
constexpr size_t kRecordCountAt = 8;

// A save in WAL mode that was never folded into its file: 200 keys, then 40 commits of one key each, all in the
// journal. Answers what was written.
PrefTable MakeWalSave(const fs::path& file) {
    PrefTable written;
    SaveFile db(file);
    db.Run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    db.Run("BEGIN");
    for (int i = 0; i < 200; ++i) {
        written[fmt::format("key_{:03}", i)] = std::string(30, 'a');
        db.Run(fmt::format("INSERT INTO prefs VALUES('key_{:03}', '{}')", i, std::string(30, 'a')));
    }
    db.Run("COMMIT");
    for (int i = 0; i < 40; ++i) {
        written[fmt::format("key_{:03}", i * 5)] = int64_t{i};
        db.Run(fmt::format("UPDATE prefs SET value = {} WHERE key = 'key_{:03}'", i, i * 5));
    }
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return written;
}

// A save of 2,000 keys with the journal of a transaction that was cut short after it had written 1,406 new values
// into the file, as a launch killed mid-save leaves it, or before it had written any. Answers the values of the last
// whole save.
PrefTable MakeHotJournal(const fs::path& file, bool hasWrittenPages) {
    const PrefTable written = MakeTableSave(file, 2000).values;
    SaveFile saving(file);
    // A cache of one page sends every changed page to the file at once, each after its record in the journal.
    saving.Run(hasWrittenPages ? "PRAGMA cache_size = 1" : "PRAGMA cache_size = 2000");
    saving.Run("BEGIN; UPDATE prefs SET value = 'half-written' WHERE rowid <= 1406");
    const fs::path killed = file.string() + ".killed";
    fs::copy_file(file, killed);
    fs::copy_file(file.string() + "-journal", killed.string() + "-journal");
    saving.Run("ROLLBACK");
    return written;
}

void PutKilledInPlace(const fs::path& file) {
    fs::rename(file.string() + ".killed", file);
    fs::rename(file.string() + ".killed-journal", file.string() + "-journal");
}

void Edit(const fs::path& file, void (*edit)(std::string& bytes)) {
    std::string bytes = Read(file);
    edit(bytes);
    WriteFile(file, bytes);
}

struct BesideCase {
    const char* name;
    // Makes the save and what stands beside it; answers the values of the last whole save.
    PrefTable (*make)(const fs::path& file);
    // Whether SQLite takes what stands beside the save whole: then it opens with no salvage.
    bool isSound;
    // Whether the salvage keeps every value of the last whole save.
    bool keepsEveryValue = false;
};

void PrintTo(const BesideCase& beside, std::ostream* out) {
    *out << beside.name;
}

const BesideCase kBeside[] = {
    {"ASoundWal", MakeWalSave, true},
    {"AnEmptyFileBesideAWholeWal",
     [](const fs::path& file) {
         const PrefTable written = MakeWalSave(file);
         WriteFile(file, "");
         return written;
     },
     false, true},
    {"AWalDamagedInAFrameBeforeFortyLaterCommits",
     [](const fs::path& file) {
         const PrefTable written = MakeWalSave(file);
         Edit(file.string() + "-wal", [](std::string& wal) { wal[kWalHeader + kWalFrame + 24 + 100] ^= 0x01; });
         return written;
     },
     false},
    {"ASoundHotJournal",
     [](const fs::path& file) {
         const PrefTable written = MakeHotJournal(file, true);
         PutKilledInPlace(file);
         return written;
     },
     true},
    {"AJournalOfASaveKilledBeforeItWroteAPage",
     [](const fs::path& file) {
         const PrefTable written = MakeHotJournal(file, false);
         PutKilledInPlace(file);
         return written;
     },
     true},
    {"AHotJournalWhoseRecordCountIsZeroed",
     [](const fs::path& file) {
         const PrefTable written = MakeHotJournal(file, true);
         PutKilledInPlace(file);
         Edit(file.string() + "-journal",
              [](std::string& journal) { std::fill_n(journal.begin() + kRecordCountAt, 4, '\0'); });
         return written;
     },
     false},
    {"AHotJournalCutShortInItsRecords",
     [](const fs::path& file) {
         const PrefTable written = MakeHotJournal(file, true);
         PutKilledInPlace(file);
         Edit(file.string() + "-journal", [](std::string& journal) { journal.resize(journal.size() / 3); });
         return written;
     },
     false},
    {"AHotJournalWithADamagedRecordBeforeLaterOnes",
     [](const fs::path& file) {
         const PrefTable written = MakeHotJournal(file, true);
         PutKilledInPlace(file);
         // A byte that the record's checksum covers: the journal's header is one sector of 512 bytes here.
         Edit(file.string() + "-journal", [](std::string& journal) { journal[512 + 4 + kSavePageSize - 200] ^= 0x01; });
         return written;
     },
     false},
};

class JournalsBeside : public SaveFolderTest, public ::testing::WithParamInterface<BesideCase> {};

// Nothing is lost silently: every value of the last whole save is kept, or the log and the player's notice say what
// may be lost or half-written; and what was found beside the save is set aside as it was.
TEST_P(JournalsBeside, LoseNothingSilently) {
    const BesideCase& beside = GetParam();
    const PrefTable written = beside.make(File("prefs.db"));
    std::map<std::string, std::string> found;
    for (const std::string& name : Files()) found[name] = Read(File(name.c_str()));

    LogCapture log;
    DataFolder::Open(Folder());
    const std::optional<std::string> notice = PlayerNotices::Take();
    const PrefTable kept = NewSave();
    if (beside.isSound) {
        EXPECT_EQ(notice, std::nullopt);
        for (const std::string& name : Files()) EXPECT_FALSE(name.starts_with("prefs.db.")) << name;
        EXPECT_EQ(kept, written);
        return;
    }
    for (const auto& [name, bytes] : found) {
        if (name.ends_with("-shm")) continue;
        const std::string aside = std::string(name).insert(std::string_view("prefs.db").size(), ".damaged");
        EXPECT_TRUE(Read(File(aside.c_str())) == bytes) << aside << " is not " << name << " as found";
    }
    EXPECT_NE(notice, std::nullopt);
    const bool isEveryValueKept = std::ranges::all_of(written, [&](const auto& entry) {
        const auto held = kept.find(entry.first);
        return held != kept.end() && held->second == entry.second;
    });
    EXPECT_TRUE(isEveryValueKept || !beside.keepsEveryValue);
    const bool isToldOf = std::ranges::any_of(log.lines, [](const std::string& line) {
        return line.find("may be lost") != std::string::npos || line.find("may be half-written") != std::string::npos;
    });
    EXPECT_TRUE(isEveryValueKept || isToldOf) << ::testing::PrintToString(log.lines);
}

INSTANTIATE_TEST_SUITE_P(Salvage, JournalsBeside, ::testing::ValuesIn(kBeside),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
