/*
 * Drives the storage code through launches, failed writes, damaged files and second processes, and
 * checks what the player keeps and is told. The storage classes are called through static
 * functions, so the fixture opens a scratch folder before a test and closes it afterwards, and
 * opening it again stands for the next launch. Tests that replace prefs.db by hand close the
 * folder first, so that no open connection still holds the old file. A notice waits until it is
 * taken, so a take that yields nothing shows that the player was told nothing more.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/assets/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/player_notices.h"
#include "engine/storage/prefs.h"
#include "engine/storage/storage_error.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using ::testing::HasSubstr;
using ::testing::Optional;
using ::testing::ThrowsMessage;

// TearDown closes the folder even after a test that has closed it itself or whose last Open threw,
// so Close has to accept being called with nothing open.
class Storage : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::Open(_folder.path()); }
    void TearDown() override { DataFolder::Close(); }

    // Opens over a folder that may still be open, without saving first, so changes still pending
    // must be written on the way.
    void Relaunch() { DataFolder::Open(_folder.path()); }
    std::filesystem::path File(const char* name) const { return _folder.path() / name; }

    ScratchFolder _folder;
};

// While it lives no file can grow beyond that size, as on a disk that has filled up.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // A write beyond the limit raises this signal, which by default ends the process; once
        // ignored, the write fails with an error that the storage code can report.
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Lowers the soft limit and keeps the hard one, because a process without privileges could
        // not raise that again in the destructor.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

TEST_F(Storage, ValuesKeepTheirTypesAcrossLaunches) {
    Prefs::SetInt("gems", -7);
    Prefs::SetFloat("seconds", 2);
    // Digits with a leading zero must stay text: a column that turned them into a number would
    // give back 123.
    Prefs::SetString("money", "0123");
    Prefs::SetString("'; DROP TABLE prefs; --", "ไทย");
    Prefs::SetInt("gone", 1);
    ASSERT_TRUE(Prefs::Save());
    // Deleted after the save and not saved again by the test, so the relaunch itself has to store
    // the removal.
    Prefs::DeleteKey("gone");
    Relaunch();

    EXPECT_EQ(Prefs::Find("gems"), PrefValue(int64_t{-7}));
    EXPECT_EQ(Prefs::Find("seconds"), PrefValue(2.0));
    EXPECT_EQ(Prefs::Find("money"), PrefValue("0123"));
    EXPECT_EQ(Prefs::GetString("'; DROP TABLE prefs; --"), "ไทย");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(PlayerNotices::Take(), std::nullopt);
}

TEST_F(Storage, AValueOfAnotherTypeWarnsAndReadsAsTheDefault) {
    Prefs::SetString("text", "5");
    Prefs::Set("huge", int64_t{1} << 40);
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("text", 3), 3);
    EXPECT_EQ(Prefs::GetFloat("text", 3), 3);
    EXPECT_EQ(Prefs::GetInt("huge", 3), 3);
    EXPECT_EQ(Prefs::GetString("huge", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("absent", 3), 3);
    // Four reads find a value they cannot use, two for each key; the absent key gives its default
    // without a warning.
    EXPECT_EQ(log.Count("using its default"), 4);
}

TEST_F(Storage, KillingTheProcessDuringFlushesLeavesOneWholeSave) {
    constexpr int kKeys = 40;
    // Generation 1 gives 'b' and 2 gives 'c', so neighbouring generations differ and a mixture of
    // two saves shows. Forty values of 3000 bytes make 120000 bytes a save, which gives the kill
    // time to land inside one.
    const auto valueOf = [](int generation) { return std::string(3000, static_cast<char>('a' + generation % 26)); };
    for (int round = 0; round < 25; ++round) {
        // The folder is closed before the fork because an SQLite connection must not be carried
        // into a child process; the writer opens its own.
        DataFolder::Close();
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Relaunch();
            for (int generation = Prefs::GetInt("generation") + 1;; ++generation) {
                for (int key = 0; key < kKeys; ++key) Prefs::SetString(std::to_string(key), valueOf(generation));
                Prefs::SetInt("generation", generation);
                // A generation is reported once its save has succeeded, so the number the parent
                // reads is a lower limit for what must survive the kill.
                if (!Prefs::Save() || write(saved[1], &generation, sizeof generation) < 0) _exit(1);
            }
        }
        // With its own copy of the writing end closed, the parent's read answers 0 if the writer
        // dies early, instead of waiting for ever.
        close(saved[1]);
        int confirmed = 0;
        ASSERT_GT(read(saved[0], &confirmed, sizeof confirmed), 0);
        // The wait grows from 0 to 4080 microseconds over the rounds, so the kill meets different
        // moments of a save.
        usleep(round * 170);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(saved[0]);

        Relaunch();
        const int generation = Prefs::GetInt("generation");
        EXPECT_GE(generation, confirmed);
        for (int key = 0; key < kKeys; ++key) ASSERT_TRUE(Prefs::GetString(std::to_string(key)) == valueOf(generation));
    }
    EXPECT_EQ(PlayerNotices::Take(), std::nullopt);
}

TEST_F(Storage, AFullDiskKeepsTheOldSaveAndALaterFlushCatchesUp) {
    Prefs::SetInt("gems", 1);
    ASSERT_TRUE(Prefs::Save());
    const auto oldSave = ReadFile(File("prefs.db"));
    Prefs::SetInt("gems", 2);
    Prefs::SetString("large", std::string(200000, 'x'));
    // With no room for the journal, and with room for that but not for the new pages.
    for (const rlim_t room : {0, 40000}) {
        // Ends with each pass and lifts the limit, so the save after the loop has room again.
        FullDisk full(room);
        EXPECT_FALSE(Prefs::Save());
        EXPECT_TRUE(Prefs::lastSaveFailed());
    }
    EXPECT_TRUE(ReadFile(File("prefs.db")) == oldSave);
    EXPECT_THAT(PlayerNotices::Take(), Optional(HasSubstr("could not be saved")));
    EXPECT_EQ(PlayerNotices::Take(), std::nullopt);

    // No value is set again here: the failed saves must have kept both changes pending.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(Prefs::lastSaveFailed());
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 2);
}

TEST_F(Storage, EachDamagedSaveIsSetAsideUntouched) {
    Prefs::SetString("large", std::string(20000, 'x'));
    DataFolder::Close();
    const std::string sound = *ReadFile(File("prefs.db"));
    // Three kinds of damage: no database header, a file cut short, and a sound beginning followed
    // by rubbish. Earlier damaged files stay in the folder, so the second and third get numbered
    // names.
    const std::pair<std::string, const char*> damages[] = {
        {"this is no database at all", "prefs.db.damaged"},
        {sound.substr(0, sound.size() / 2), "prefs.db.damaged-2"},
        {sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x7f'), "prefs.db.damaged-3"},
    };
    for (const auto& [bytes, aside] : damages) {
        WriteFile(File("prefs.db"), bytes);
        Relaunch();
        EXPECT_THAT(PlayerNotices::Take(), Optional(HasSubstr("set aside")));
        EXPECT_FALSE(Prefs::HasKey("large"));
        Prefs::SetInt("gems", 1);
        EXPECT_TRUE(DataFolder::Close());
    }
    for (const auto& [bytes, aside] : damages) EXPECT_TRUE(ReadFile(File(aside)) == bytes) << aside;
}

TEST_F(Storage, ASaveThatIsOnlyLockedIsNotTakenForDamaged) {
    Prefs::SetInt("gems", 9);
    DataFolder::Close();
    sqlite3* other = nullptr;
    sqlite3_open(File("prefs.db").c_str(), &other);
    // Locks other connections out of the file while its contents stay sound; closing this
    // connection rolls the transaction back and frees the lock.
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<StorageError>(HasSubstr("no other program")));
    sqlite3_close(other);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 9);
}

TEST_F(Storage, AFolderInPlaceOfTheSaveIsRefusedAndLeftAlone) {
    DataFolder::Close();
    std::filesystem::remove(File("prefs.db"));
    std::filesystem::create_directories(File("prefs.db") / "inside");
    EXPECT_THAT([&] { Relaunch(); },
                ThrowsMessage<StorageError>(HasSubstr(File("prefs.db").string() + " cannot be opened")));
    EXPECT_TRUE(std::filesystem::is_directory(File("prefs.db") / "inside"));
    EXPECT_FALSE(std::filesystem::exists(File("prefs.db.damaged")));
    EXPECT_EQ(PlayerNotices::Take(), std::nullopt);
}

// Saves that many keys, each with a value of its own, and answers them.
std::map<std::string, PrefValue> SaveKeys(int count) {
    std::map<std::string, PrefValue> saved;
    for (int i = 0; i < count; ++i) {
        const std::string key = fmt::format("key_{}", i);
        // Every third value is an integer and the others are digits padded with zeros to 20 to 69
        // characters: key_3 holds 111, key_7 holds 26 zeros and a 7. Text that looks like a number
        // must stay text.
        saved[key] = i % 3 == 0 ? PrefValue(int64_t{i * 37}) : PrefValue(fmt::format("{:0>{}}", i, 20 + i % 50));
        Prefs::Set(key, saved[key]);
    }
    // Closing puts the values on disk, so callers can read the file but must open the folder again
    // before using Prefs.
    DataFolder::Close();
    return saved;
}

// What a plain query of the table returns before it meets the damage, as any tool for these files would show.
std::map<std::string, PrefValue> PlainRead(const std::filesystem::path& file) {
    std::map<std::string, PrefValue> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    // Opens for reading, so that looking cannot change the file. If either call fails, select
    // stays null, which sqlite3_finalize accepts, and the answer is empty.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
        // Any result but a row ends the loop, the error for a damaged page included, and the rows
        // read until then are kept.
        while (sqlite3_step(select) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            if (sqlite3_column_type(select, 1) == SQLITE_INTEGER) {
                rows[key] = int64_t{sqlite3_column_int64(select, 1)};
            } else if (sqlite3_column_type(select, 1) == SQLITE_TEXT) {
                rows[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
            }
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

TEST_F(Storage, ASaveWithFlippedBytesKeepsWhatAPlainReadReturns) {
    const std::map<std::string, PrefValue> saved = SaveKeys(400);
    const std::string sound = *ReadFile(File("prefs.db"));
    std::mt19937 chance(17);
    int salvaged = 0;
    for (int round = 0; round < 30; ++round) {
        std::string bytes = sound;
        for (int flip = 0; flip < 64; ++flip) {
            bytes[std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(chance)] ^=
                static_cast<char>(std::uniform_int_distribution<int>(1, 255)(chance));
        }
        DataFolder::Close();
        // Clears an earlier round's file, so that this round's goes under the unnumbered name read
        // below.
        std::filesystem::remove(File("prefs.db.damaged"));
        WriteFile(File("prefs.db"), bytes);
        // Read before the relaunch, which may replace the file. A flipped byte may have altered a
        // value, so the test compares with this reading and not with what was saved.
        const std::map<std::string, PrefValue> readable = PlainRead(File("prefs.db"));
        Relaunch();
        for (const auto& [key, value] : readable) ASSERT_EQ(Prefs::Find(key), value) << key << " in round " << round;
        if (const auto notice = PlayerNotices::Take()) {
            EXPECT_TRUE(ReadFile(File("prefs.db.damaged")) == bytes);
            salvaged += notice->find("some progress") != std::string::npos;
        }
    }
    // Most rounds damage the file, and most of those leave something to keep.
    EXPECT_GT(salvaged, 10);
}

// Data folders whose saves link to one file, or whose save is that file, are one save: a second copy of the game on
// any of them stops while the first runs, and starts once it has closed.
TEST_F(Storage, ASecondCopyOnAnotherFolderLinkedToTheSameSaveStops) {
    const ScratchFolder other;
    const ScratchFolder elsewhere;
    DataFolder::Close();
    std::filesystem::rename(File("prefs.db"), elsewhere.path() / "prefs.db");
    std::filesystem::create_symlink(elsewhere.path() / "prefs.db", File("prefs.db"));
    std::filesystem::create_symlink(elsewhere.path() / "prefs.db", other.path() / "prefs.db");
    // Answers what the second copy, on `folder`, is told when it opens it.
    const auto secondCopy = [](const std::filesystem::path& folder) {
        int told[2];
        EXPECT_EQ(pipe(told), 0);
        const pid_t child = fork();
        if (child == 0) {
            std::string message = "opened";
            try {
                DataFolder::Open(folder);
            } catch (const StorageError& error) {
                message = error.what();
            }
            // Ends the child at once, which frees whatever it holds on the save, and skips the
            // cleanup inherited from the parent.
            _exit(write(told[1], message.data(), message.size()) < 0);
        }
        close(told[1]);
        char message[512] = {};
        const ssize_t size = read(told[0], message, sizeof message - 1);
        close(told[0]);
        waitpid(child, nullptr, 0);
        return std::string(message, std::max<ssize_t>(size, 0));
    };
    // Link against link in both orders, then a link against the folder of the file itself.
    for (const auto& [first, second] :
         {std::pair(_folder.path(), other.path()), std::pair(other.path(), _folder.path()),
          std::pair(other.path(), elsewhere.path())}) {
        DataFolder::Open(first);
        EXPECT_THAT(secondCopy(second), HasSubstr("Another copy of the game is already running on"));
        DataFolder::Close();
        EXPECT_EQ(secondCopy(second), "opened");
    }
}

// Deletes the rows whose names begin with "gone", as a program that frees pages without zeroing them does or as the
// game does, which zeroes them.
void DeleteGoneRows(const std::filesystem::path& file, bool zeroesWhatItFrees) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The setting belongs to the connection, so it has to come before the delete and on this same
    // connection.
    sqlite3_exec(db, zeroesWhatItFrees ? "PRAGMA secure_delete = ON" : "PRAGMA secure_delete = OFF", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "DELETE FROM prefs WHERE key LIKE 'gone%'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A sound save whose free pages hold old rows is vacuumed once, so that no salvage can ever take one for a live row;
// one whose free pages are zeros is left as it is.
TEST_F(Storage, FreePagesThatHoldOldRowsAreClearedOnce) {
    for (const bool zeroesWhatItFrees : {false, true}) {
        for (int i = 0; i < 2000; ++i) Prefs::SetString(fmt::format("gone_{}", i), fmt::format("the old row {}", i));
        const std::map<std::string, PrefValue> saved = SaveKeys(100);
        DeleteGoneRows(File("prefs.db"), zeroesWhatItFrees);
        std::string before = *ReadFile(File("prefs.db"));
        ASSERT_EQ(before.find("the old row") != std::string::npos, !zeroesWhatItFrees);
        // Only the first launch may change the file.
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch();
            for (const auto& [key, value] : saved) EXPECT_EQ(Prefs::Find(key), value) << key;
            EXPECT_FALSE(Prefs::HasKey("gone_1"));
            DataFolder::Close();
            const std::string after = *ReadFile(File("prefs.db"));
            EXPECT_EQ(after.find("the old row"), std::string::npos);
            // A file of zeroed pages must stay the same on both launches; one with old rows may
            // change on launch 0 and must then stay the same on launch 1.
            if (zeroesWhatItFrees || launch > 0) {
                EXPECT_TRUE(after == before) << "launch " << launch;
            }
            before = after;
        }
        EXPECT_EQ(PlayerNotices::Take(), std::nullopt);
        Relaunch();
    }
}

TEST_F(Storage, AFolderThatCannotBeMadeIsRefused) {
    WriteFile(File("file"), "");
    EXPECT_THAT([&] { DataFolder::Open(File("file") / "folder"); },
                ThrowsMessage<StorageError>(HasSubstr("cannot be made")));
}

TEST_F(Storage, BadSettingsAreReportedAndLeftAlone) {
    WriteFile(File("settings.json"), R"({"country": "DE"})");
    Relaunch();
    EXPECT_EQ(DataFolder::settings()["country"], Json("DE"));
    // One text breaks off, the other is valid JSON but a list instead of a record; both lead to
    // empty settings and a notice.
    for (const char* text : {"{\"country\": ", "[1]"}) {
        WriteFile(File("settings.json"), text);
        Relaunch();
        EXPECT_EQ(DataFolder::settings(), Json::Record());
        EXPECT_THAT(PlayerNotices::Take(), Optional(HasSubstr("settings.json")));
        EXPECT_EQ(ReadFile(File("settings.json")), text);
        EXPECT_EQ(Log::ErrorCount(), 0);
    }
}

TEST_F(Storage, TheEventLogDropsItsOldestWholeLines) {
    for (int i = 0; i < 3000; ++i) DataFolder::AppendEvent(Json::Record({{"text", std::string(900, 'x')}, {"i", i}}));
    const std::string lines = *ReadFile(File("events.jsonl"));
    EXPECT_LE(lines.size(), DataFolder::kMaxEventBytes);
    // Parsing the first line fails if the cut fell inside a line, and an index above 0 shows that
    // the oldest went.
    EXPECT_GT(Json::Parse(lines.substr(0, lines.find('\n')))["i"].AsInt(), 0);
    EXPECT_TRUE(lines.ends_with("\"i\":2999}\n"));
}

}  // namespace
}  // namespace quindle
