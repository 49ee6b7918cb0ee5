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
#include <fstream>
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
    EXPECT_EQ(
        log.Count("No key of the game and 501 other names of the damaged save were kept and 0 were lost as far "
                  "as could be counted; part of the file could not be read, so an unknown number more may be lost"),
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

// The calls by which a launch changes what the folder holds, or makes it last.
constexpr const char* kCallsAtRisk[] = {"openat",   "write",    "pwrite64",  "ftruncate", "fsync",  "fdatasync",
                                        "rename",   "renameat", "renameat2", "link",      "linkat", "unlink",
                                        "unlinkat", "mkdir",    "mkdirat",   "rmdir"};

// Launches on the folder in a child that strace follows from the launch's first call and kills at its `when`th call
// of `call`; answers whether the child was killed, and fails the test when a launch that was not killed failed.
// Nullopt when strace cannot follow a child here.
std::optional<bool> LaunchKilledAt(const fs::path& folder, const char* call, int when) {
    const pid_t child = fork();
    if (child == 0) {
        // Stopped until strace follows it, so that it counts every call of the launch and only those.
        raise(SIGSTOP);
        try {
            DataFolder::Open(folder);
        } catch (const StorageError&) {
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    const std::string inject = fmt::format("{}:signal=KILL:when={}", call, when);
    const std::string pid = std::to_string(child);
    const pid_t tracer = fork();
    if (tracer == 0) {
        execlp("strace", "strace", "-qq", "-o", "/dev/null", "-e", ("trace=" + std::string(call)).c_str(), "-e",
               ("inject=" + inject).c_str(), "-p", pid.c_str(), nullptr);
        _exit(127);
    }
    // Once strace has the child, a child that goes on stops again for it before its next call.
    const std::string about = fmt::format("/proc/{}/status", child);
    bool isFollowed = false;
    while (!isFollowed) {
        std::ifstream lines(about);
        for (std::string line; std::getline(lines, line) && !isFollowed;) {
            isFollowed = line.starts_with("TracerPid:") && std::atoi(line.c_str() + 10) != 0;
        }
        if (!isFollowed && waitpid(tracer, &status, WNOHANG) == tracer) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return std::nullopt;
        }
        if (!isFollowed) std::this_thread::yield();
    }
    kill(child, SIGCONT);
    waitpid(child, &status, 0);
    waitpid(tracer, nullptr, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // A launch that is not killed opens the folder.
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
    return killed;
}

// Every name in the folder with what it holds.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = Read(entry.path());
    return files;
}

// A launch killed at any call of its salvage, and sometimes the next launch too, loses nothing that the salvage of
// an uninterrupted launch keeps, in rollback and in WAL mode: the launch after keeps it all, the damaged files stay
// aside as found, and no folder of the salvage's is left.
TEST_F(DamagedSaveFiles, ALaunchKilledAtAnyMomentLosesNothing) {
    if (!LaunchKilledAt(Folder(), "exit_group", 1).value_or(false)) GTEST_SKIP() << "strace cannot follow a child here";
    for (const bool isWal : {false, true}) {
        SCOPED_TRACE(isWal ? "in WAL mode" : "in rollback mode");
        for (const std::string& name : Files()) fs::remove_all(File(name.c_str()));
        if (isWal) {
            MakeDamagedWalSave(File("prefs.db"));
        } else {
            MakeDamagedSave(File("prefs.db"));
        }
        const std::map<std::string, std::string> damaged = FilesIn(_folder.path());
        const auto damage = [&] {
            for (const std::string& name : Files()) fs::remove_all(File(name.c_str()));
            for (const auto& [name, bytes] : damaged) WriteFile(File(name.c_str()), bytes);
        };
        DataFolder::Open(Folder());
        const PrefTable salvaged = NewSave();
        ASSERT_GT(salvaged.size(), 100u);
        const std::vector<std::string> kept = Files();

        int kills = 0;
        for (const char* call : kCallsAtRisk) {
            for (int when = 1;; ++when) {
                SCOPED_TRACE(fmt::format("killed at {} {}", call, when));
                damage();
                const std::optional<bool> killed = LaunchKilledAt(Folder(), call, when);
                ASSERT_TRUE(killed.has_value());
                if (!*killed) break;
                ++kills;
                // Sometimes the launch that finishes or undoes what the killed one left is killed too.
                if (when % 3 == 1) LaunchKilledAt(Folder(), call, when);
                DataFolder::Open(Folder());
                EXPECT_EQ(NewSave(), salvaged);
                EXPECT_EQ(Files(), kept);
                for (const auto& [name, bytes] : damaged) {
                    if (name.ends_with("-shm")) continue;
                    const std::string aside = std::string(name).insert(8, ".damaged");
                    EXPECT_TRUE(Read(File(aside.c_str())) == bytes) << aside;
                }
            }
        }
        // Every call that changes the folder is made, and killed at, more than once.
        EXPECT_GT(kills, 50);
    }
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

// Goes as far as `steps` with a salvage of the save, and dies there.
void SalvageCutShort(const fs::path& file, int steps) {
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

class CutShortSalvage : public DamagedSaveFiles, public ::testing::WithParamInterface<CutShort> {};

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

    SalvageCutShort(File("prefs.db"), GetParam().steps);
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

// What a launch killed as it wrote the note of a salvage's folder left of it: its first bytes, as many as `length`
// gives of the length of the note's title.
struct CutNote {
    const char* name;
    size_t (*length)(size_t title);
};

const CutNote kCutNotes[] = {
    {"Empty", [](size_t) -> size_t { return 0; }},
    {"OneByte", [](size_t) -> size_t { return 1; }},
    {"HalfItsTitle", [](size_t title) { return title / 2; }},
    {"AllButTheEndOfItsTitle", [](size_t title) { return title - 1; }},
    {"ItsTitle", [](size_t title) { return title; }},
    {"ItsTitleAndPartOfALine", [](size_t title) { return title + 6; }},
};

class LeftoverWithACutNote : public DamagedSaveFiles,
                             public ::testing::WithParamInterface<std::tuple<CutNote, bool>> {};

// The folder is the salvage's own and goes; a sound save stays as it is, and a damaged one is salvaged as by a launch
// that nothing cut short.
TEST_P(LeftoverWithACutNote, IsRemovedAndTheSaveKeptOrSalvaged) {
    const auto& [cut, isDamaged] = GetParam();
    const TableSave save = isDamaged ? MakeDamagedSave(File("prefs.db")) : MakeTableSave(File("prefs.db"));
    const std::map<std::string, std::string> found = FilesIn(_folder.path());
    PrefTable salvaged = save.values;
    std::vector<std::string> kept = Files();
    if (isDamaged) {
        DataFolder::Open(Folder());
        salvaged = NewSave();
        kept = Files();
        for (const std::string& name : Files()) fs::remove(File(name.c_str()));
        for (const auto& [name, bytes] : found) WriteFile(File(name.c_str()), bytes);
    }
    SalvageCutShort(File("prefs.db"), 0);
    const std::vector<fs::path> folders = SalvageFolders(_folder.path());
    ASSERT_EQ(folders.size(), 1u);
    // The folder holds its note alone.
    const std::map<std::string, std::string> inside = FilesIn(folders.front());
    ASSERT_EQ(inside.size(), 1u);
    const auto& [name, note] = *inside.begin();
    const size_t title = note.find('\n') + 1;
    ASSERT_GT(note.size(), title + 6);
    WriteFile(folders.front() / name, note.substr(0, cut.length(title)));

    LogCapture log;
    DataFolder::Open(Folder());
    EXPECT_EQ(log.Count("is not a folder that a salvage of the game made"), 0);
    EXPECT_EQ(NewSave(), salvaged);
    EXPECT_EQ(Files(), kept);
    if (isDamaged) {
        EXPECT_TRUE(Read(File("prefs.db.damaged")) == found.at("prefs.db"));
    } else {
        EXPECT_EQ(FilesIn(_folder.path()), found);
    }
}

INSTANTIATE_TEST_SUITE_P(Salvage, LeftoverWithACutNote,
                         ::testing::Combine(::testing::ValuesIn(kCutNotes), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BesideADamagedSave" : "BesideASoundSave");
                         });

// What befell the new save that a launch killed as it put it in place left.
struct SpoiledSave {
    const char* name;
    void (*spoil)(std::string& bytes);
};

const SpoiledSave kSpoiledSaves[] = {
    {"Emptied", [](std::string& bytes) { bytes.clear(); }},
    {"Halved", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
    {"OneByteOfAValueChanged", [](std::string& bytes) { bytes[bytes.find(std::string(40, 'a')) + 20] = 'b'; }},
};

void PrintTo(const SpoiledSave& spoiled, std::ostream* out) {
    *out << spoiled.name;
}

class LeftoverWithASpoiledSave : public DamagedSaveFiles, public ::testing::WithParamInterface<SpoiledSave> {};

// Killed as it was about to rename its new save over the damaged one, whose journals had gone already: a new save
// that no longer holds what was written to it is not put in place, and the damaged save, with the newest rows of its
// WAL journal, is salvaged again from its files as they were found.
TEST_P(LeftoverWithASpoiledSave, IsNotPutInPlaceAndTheDamagedSaveIsSalvagedAgain) {
    const PrefTable written = MakeDamagedWalSave(File("prefs.db"));
    const std::map<std::string, std::string> damaged = FilesIn(_folder.path());
    ASSERT_TRUE(damaged.contains("prefs.db-wal"));
    DataFolder::Open(Folder());
    const PrefTable salvaged = NewSave();
    ASSERT_EQ(salvaged.at("key_199"), PrefValue("newer"));
    const std::vector<std::string> kept = Files();
    for (const std::string& name : Files()) fs::remove(File(name.c_str()));
    for (const auto& [name, bytes] : damaged) WriteFile(File(name.c_str()), bytes);

    SalvageCutShort(File("prefs.db"), 3);
    const std::vector<fs::path> folders = SalvageFolders(_folder.path());
    ASSERT_EQ(folders.size(), 1u);
    int spoiled = 0;
    for (auto [name, bytes] : FilesIn(folders.front())) {
        if (!bytes.starts_with("SQLite format 3")) continue;
        GetParam().spoil(bytes);
        WriteFile(folders.front() / name, bytes);
        ++spoiled;
    }
    ASSERT_EQ(spoiled, 1);

    LogCapture log;
    DataFolder::Open(Folder());
    EXPECT_EQ(log.Count("had built is not whole; the damaged save is salvaged again"), 1);
    const PrefTable now = NewSave();
    EXPECT_EQ(now, salvaged);
    for (const auto& [key, value] : now) {
        EXPECT_TRUE(written.contains(key) && written.at(key) == value) << key;
    }
    EXPECT_EQ(Files(), kept);
    for (const auto& [name, bytes] : damaged) {
        if (name.ends_with("-shm")) continue;
        const std::string aside = std::string(name).insert(8, ".damaged");
        EXPECT_TRUE(Read(File(aside.c_str())) == bytes) << aside;
    }
}

INSTANTIATE_TEST_SUITE_P(Salvage, LeftoverWithASpoiledSave, ::testing::ValuesIn(kSpoiledSaves),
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
