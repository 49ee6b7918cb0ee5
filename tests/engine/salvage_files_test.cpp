// A damaged save is copied aside as found and replaced by what can be read of it, through a launch killed at any
// moment, beside whatever else the folder holds, and on a full disk.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "engine/assets/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/player_notices.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_database.h"
#include "engine/storage/salvage.h"
#include "engine/storage/salvage_folder.h"
#include "engine/storage/storage_error.h"
#include "support/save_file.h"
#include "support/test_world.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Optional;

constexpr int kPageSize = kSavePageSize;

class DamagedSaveFiles : public SaveFolderTest {};

TEST_F(DamagedSaveFiles, IsReplacedByWhatCanBeReadAndKeptAsItWas) {
    const TableSave save = MakeTableSave(File("prefs.db"));
    std::string bytes = Read(File("prefs.db"));
    {
        SaveFile db(File("prefs.db"));
        ZeroPage(bytes, db.Pages("sqlite_autoindex_prefs_1").front().first);
        bytes[FindOnPage(bytes, db.Pages("prefs")[1].first, "key_001") + 2] ^= 0x01;
    }
    WriteFile(File("prefs.db"), bytes);

    LogCapture log;
    DataFolder::Open(Folder());
    // The index's root is gone, not its leaves: they still give key_001 its row.
    EXPECT_EQ(log.Count("501 keys of the damaged save were kept and 0 were lost as far as could be counted; part of "
                        "the file could not be read, so an unknown number more may be lost"),
              1)
        << ::testing::PrintToString(log.lines);
    EXPECT_THAT(PlayerNotices::Take(), Optional(HasSubstr("some progress may be lost")));
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.db", "prefs.db.damaged"}));
    EXPECT_TRUE(Read(File("prefs.db.damaged")) == bytes);
    // The row keeps its own damaged name too.
    PrefTable expected = save.values;
    expected["kex_001"] = expected.at("key_001");
    EXPECT_EQ(NewSave(), expected);
}

// A save in WAL mode whose newest value is only in its journal, with a leaf of the table zeroed that the journal does
// not hold. Answers what was written.
PrefTable MakeDamagedWalSave(const fs::path& file) {
    PrefTable written;
    int page = 0;
    {
        SaveFile db(file);
        db.Run("PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN");
        for (int i = 0; i < 200; ++i) {
            const std::string key = fmt::format("key_{:03}", i);
            written[key] = std::string(40, 'a');
            db.Run(fmt::format("INSERT INTO prefs VALUES('{}', '{}')", key, std::string(40, 'a')));
        }
        db.Run("COMMIT; PRAGMA wal_checkpoint(TRUNCATE); UPDATE prefs SET value = 'newer' WHERE key = 'key_199'");
        written["key_199"] = "newer";
        page = db.Pages("prefs")[2].first;
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    EXPECT_TRUE(fs::exists(file.string() + "-wal"));
    std::string bytes = Read(file);
    ZeroPage(bytes, page);
    WriteFile(file, bytes);
    return written;
}

TEST_F(DamagedSaveFiles, InWalModeIsKeptWithItsJournalAsFound) {
    MakeDamagedWalSave(File("prefs.db"));
    const std::string bytes = Read(File("prefs.db"));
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
TEST_F(DamagedSaveFiles, WithAHotJournalKeepsTheLastWholeSave) {
    const TableSave save = MakeTableSave(File("prefs.db"));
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
TEST_F(DamagedSaveFiles, ALaunchKilledAtAnyMomentLosesNothing) {
    constexpr int kRounds = 40;
    MakeTableSave(File("prefs.db"), 3000);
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
        for (const std::string& name : Files()) fs::remove_all(File(name.c_str()));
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
TableSave MakeDamagedSave(const fs::path& file) {
    const TableSave save = MakeTableSave(file);
    std::string bytes = Read(file);
    const auto table = SaveFile(file).Pages("prefs");
    ZeroPage(bytes, table[table.size() / 2].first);
    WriteFile(file, bytes);
    WriteFile(file.string() + "-journal", std::string(512, '\0'));
    return save;
}

// Each entry under `folder`, links not followed, as what it is and holds.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder);
        if (entry.is_symlink()) {
            entries[name] = "a link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            entries[name] = "a folder";
        } else {
            entries[name] = "a file of " + Read(entry.path());
        }
    }
    return entries;
}

bool IsOfTheSave(const std::string& name) {
    return name == "prefs.db" || name == "prefs.db-journal" || name == "prefs.db-wal" || name == "prefs.db-shm";
}

// Every name that the salvage uses or used, and one that is named as its folders are.
const char* const kNamesOfTheSalvage[] = {
    "prefs.db.new",       "prefs.db.new-journal",       "prefs.db.salvaged",        "prefs.db.salvaged-journal",
    "prefs.db.damaged",   "prefs.db.damaged-journal",   "prefs.db.damaged.partial", "prefs.db.damaged-journal.partial",
    "prefs.db.damaged-2", "prefs.db.damaged-2-journal", "prefs.db.salvage-Stray1"};

// What a player may have put beside the save.
struct Stranger {
    const char* name;
    void (*make)(const fs::path& folder, const fs::path& elsewhere);
};

const Stranger kStrangers[] = {
    {"AFolderHoldingAFileAtEachName",
     [](const fs::path& folder, const fs::path&) {
         for (const char* name : kNamesOfTheSalvage) {
             fs::create_directories(folder / name / "inside");
             WriteFile(folder / name / "inside" / "file", name);
         }
     }},
    {"ALinkAtEachName",
     [](const fs::path& folder, const fs::path& elsewhere) {
         WriteFile(elsewhere / "other", "not the game's");
         for (const char* name : kNamesOfTheSalvage) fs::create_symlink(elsewhere / "other", folder / name);
     }},
    {"AFileAtEachName",
     [](const fs::path& folder, const fs::path&) {
         for (const char* name : kNamesOfTheSalvage) WriteFile(folder / name, name);
     }},
    {"ASaveOfAnotherGameAsTheSalvaged",
     [](const fs::path& folder, const fs::path&) {
         SaveFile(folder / "prefs.db.salvaged")
             .Run(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); "
                 "INSERT INTO prefs VALUES('level', 7), ('money', 1061)");
     }},
    {"RandomBytesAsTheSalvaged",
     [](const fs::path& folder, const fs::path&) {
         std::string bytes(3 * kPageSize, '\0');
         std::mt19937 chance(5);
         for (char& byte : bytes) byte = static_cast<char>(chance());
         WriteFile(folder / "prefs.db.salvaged", bytes);
     }},
    {"AHardLinkOfTheSaveAsTheSalvaged",
     [](const fs::path& folder, const fs::path&) {
         fs::create_hard_link(folder / "prefs.db", folder / "prefs.db.salvaged");
     }},
    // A save of the game's cut short as it wrote, whose journal would undo the half-written change.
    {"AHalfWrittenSaveWithItsHotJournalAsTheSalvaged",
     [](const fs::path& folder, const fs::path& elsewhere) {
         MakeTableSave(elsewhere / "other.db");
         SaveFile saving(elsewhere / "other.db");
         saving.Run("PRAGMA cache_size = 1; BEGIN; UPDATE prefs SET value = 'half-written' WHERE rowid < 200");
         fs::copy_file(elsewhere / "other.db", folder / "prefs.db.salvaged");
         fs::copy_file(elsewhere / "other.db-journal", folder / "prefs.db.salvaged-journal");
         saving.Run("ROLLBACK");
     }},
};

using StrangerBeside = std::tuple<Stranger, bool>;

class StrangersFiles : public DamagedSaveFiles, public ::testing::WithParamInterface<StrangerBeside> {};

// Nothing that the salvage did not make is deleted, changed, played back or put in place: a sound save stays as it
// is, and a damaged one is still copied aside, under the first name that nothing stands at, and salvaged.
TEST_P(StrangersFiles, AreLeftAsTheyAreAndOnlyADamagedSaveIsReplaced) {
    const auto& [stranger, isDamaged] = GetParam();
    const TableSave save = isDamaged ? MakeDamagedSave(File("prefs.db")) : MakeTableSave(File("prefs.db"));
    const std::string bytes = Read(File("prefs.db"));
    const ScratchFolder elsewhere;
    stranger.make(_folder.path(), elsewhere.path());
    const auto before = Snapshot(_folder.path());
    const auto outside = Snapshot(elsewhere.path());

    LogCapture log;
    DataFolder::Open(Folder());
    const std::optional<std::string> notice = PlayerNotices::Take();
    const PrefTable kept = NewSave();
    const auto after = Snapshot(_folder.path());
    EXPECT_EQ(Snapshot(elsewhere.path()), outside);
    for (const auto& [name, what] : before) {
        if (IsOfTheSave(name)) continue;
        const auto found = after.find(name);
        EXPECT_TRUE(found != after.end() && found->second == what) << name << " was " << what.substr(0, 60);
    }
    std::vector<std::string> added;
    for (const auto& [name, what] : after) {
        if (!before.contains(name)) added.push_back(name);
    }
    if (!isDamaged) {
        EXPECT_EQ(notice, std::nullopt);
        EXPECT_EQ(added, std::vector<std::string>{});
        EXPECT_TRUE(Read(File("prefs.db")) == bytes);
        EXPECT_EQ(kept, save.values);
        return;
    }
    EXPECT_THAT(notice, Optional(HasSubstr("some progress may be lost")));
    ASSERT_EQ(added.size(), 2u) << ::testing::PrintToString(added);
    EXPECT_THAT(added[0], ::testing::StartsWith("prefs.db.damaged"));
    EXPECT_EQ(added[1], added[0] + "-journal");
    EXPECT_TRUE(Read(File(added[0].c_str())) == bytes);
    ExpectHonestSalvage(kept, LostIn(log.lines), save.values, File(added[0].c_str()), save.rowids);
}

INSTANTIATE_TEST_SUITE_P(Salvage, StrangersFiles,
                         ::testing::Combine(::testing::ValuesIn(kStrangers), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BesideADamagedSave" : "BesideASoundSave");
                         });

// A player may keep the save elsewhere and link to it: the link stays, and the file that it points to is copied aside
// and replaced in its own folder.
TEST_F(DamagedSaveFiles, ThatIsALinkStaysOneAndItsFileIsReplaced) {
    const ScratchFolder elsewhere;
    const fs::path kept = elsewhere.path() / "my.db";
    const TableSave save = MakeDamagedSave(kept);
    const std::string bytes = Read(kept);
    fs::create_symlink(kept, File("prefs.db"));
    LogCapture log;
    DataFolder::Open(Folder());
    EXPECT_THAT(PlayerNotices::Take(), Optional(HasSubstr("some progress may be lost")));
    EXPECT_EQ(fs::read_symlink(File("prefs.db")), kept);
    EXPECT_EQ(Files(), std::vector<std::string>{"prefs.db"});
    EXPECT_EQ(Snapshot(elsewhere.path()).size(), 3u) << ::testing::PrintToString(Snapshot(elsewhere.path()));
    EXPECT_TRUE(Read(elsewhere.path() / "my.db.damaged") == bytes);
    EXPECT_TRUE(fs::exists(elsewhere.path() / "my.db.damaged-journal"));
    ExpectHonestSalvage(NewSave(), LostIn(log.lines), save.values, elsewhere.path() / "my.db.damaged", save.rowids);
    EXPECT_TRUE(Read(File("prefs.db")) != bytes);
}

// The folders beside the save that are named as a salvage's.
std::vector<fs::path> SalvageFolders(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.db.salvage-")) found.push_back(entry.path());
    }
    return found;
}

// How far a launch got with its salvage before it was killed, and what else befell the folder before the next one.
struct CutShort {
    const char* name;
    int steps;
    void (*then)(const fs::path& folder, const fs::path& salvage);
    // What the next launch does: puts the new save of the cut short one in place, salvages again, or keeps the save
    // that the player put in place since.
    enum { Finishes, SalvagesAgain, KeepsTheSave } next;
    // Whether the folder is no longer the salvage's, and stays.
    bool isLeft = false;
};

const CutShort kCutShort[] = {
    {"WhenItsFolderWasMade", 0, nullptr, CutShort::SalvagesAgain},
    {"WhenTheCopyWasAside", 1, nullptr, CutShort::SalvagesAgain},
    {"WhenTheNewSaveWasWhole", 2, nullptr, CutShort::Finishes},
    {"WhenTheDamagedJournalsWereGone", 3, nullptr, CutShort::Finishes},
    {"WhenItsFolderWasEmptied", 2,
     [](const fs::path&, const fs::path& salvage) {
         for (const auto& entry : fs::directory_iterator(salvage)) fs::remove(entry.path());
     },
     CutShort::SalvagesAgain},
    {"WhenTheNewSaveWasWholeButTheSaveWasReplacedSince", 2,
     [](const fs::path& folder, const fs::path&) {
         for (const char* journal : kSaveJournals) fs::remove(folder / (std::string("prefs.db") + journal));
         fs::remove(folder / "prefs.db");
         SaveFile(folder / "prefs.db")
             .Run(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); "
                 "INSERT INTO prefs VALUES('level', 7)");
     },
     CutShort::KeepsTheSave},
    {"WhenTheNewSaveWasWholeButAStrangersFileCameIn", 2,
     [](const fs::path&, const fs::path& salvage) { WriteFile(salvage / "notes.txt", "the player's"); },
     CutShort::SalvagesAgain, true},
};

void PrintTo(const CutShort& cut, std::ostream* out) {
    *out << cut.name;
}

class CutShortSalvage : public DamagedSaveFiles, public ::testing::WithParamInterface<CutShort> {
protected:
    // Goes as far as `steps` with a salvage of the save, and dies there.
    void SalvageCutShort(int steps) {
        const fs::path file = File("prefs.db");
        const pid_t child = fork();
        if (child == 0) {
            SalvageFolder folder(file);
            if (steps > 0) folder.SetAside();
            if (steps > 1) folder.Build(SalvageSave(folder.found().file, folder.found().wal(), {}).values);
            if (steps > 2) {
                for (const char* journal : kSaveJournals) fs::remove(file.string() + journal);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
};

// Whatever the moment, the next launch keeps all that the damaged save held, its newest rows in the WAL journal
// included, and leaves the damaged files aside as found; a folder of the salvage's goes, one that holds anything else
// stays as it is.
TEST_P(CutShortSalvage, IsFinishedOrItsFolderRemoved) {
    MakeDamagedWalSave(File("prefs.db"));
    std::map<std::string, std::string> damaged;
    for (const std::string& name : Files()) damaged[name] = Read(File(name.c_str()));
    ASSERT_TRUE(damaged.contains("prefs.db-wal"));
    DataFolder::Open(Folder());
    const PrefTable salvaged = NewSave();
    ASSERT_EQ(salvaged.at("key_199"), PrefValue("newer"));
    for (const std::string& name : Files()) fs::remove(File(name.c_str()));
    for (const auto& [name, bytes] : damaged) WriteFile(File(name.c_str()), bytes);

    SalvageCutShort(GetParam().steps);
    const std::vector<fs::path> cut = SalvageFolders(_folder.path());
    ASSERT_EQ(cut.size(), 1u);
    if (GetParam().then) GetParam().then(_folder.path(), cut.front());
    const auto before = Snapshot(_folder.path());
    LogCapture log;
    DataFolder::Open(Folder());
    const CutShort& step = GetParam();
    EXPECT_EQ(log.Count("was cut short; the save it had built is now in place"), step.next == CutShort::Finishes);
    EXPECT_EQ(log.Count("is not a folder that a salvage of the game made; it is left as it is"), step.isLeft);

    EXPECT_TRUE(Read(File("prefs.db.damaged")) == damaged.at("prefs.db"));
    EXPECT_TRUE(Read(File("prefs.db.damaged-wal")) == damaged.at("prefs.db-wal"));
    const auto after = Snapshot(_folder.path());
    for (const auto& [name, what] : before) {
        if (name.starts_with("prefs.db.salvage-") && step.isLeft) {
            EXPECT_EQ(after.at(name), what) << name;
        }
    }
    EXPECT_EQ(SalvageFolders(_folder.path()).size(), step.isLeft ? 1u : 0u);
    const PrefTable replaced{{"level", int64_t{7}}};
    EXPECT_EQ(NewSave(), step.next == CutShort::KeepsTheSave ? replaced : salvaged);
}

INSTANTIATE_TEST_SUITE_P(Salvage, CutShortSalvage, ::testing::ValuesIn(kCutShort),
                         [](const auto& info) { return std::string(info.param.name); });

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

class OnAFullDisk : public DamagedSaveFiles, public ::testing::WithParamInterface<FullDiskCase> {};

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

}  // namespace
}  // namespace quindle
