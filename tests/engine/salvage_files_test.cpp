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
#include <functional>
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

// A save of several table pages under an interior root. The last key has the largest rowid there is, and one value
// is long enough to go on in pages of its own.
struct Save {
    PrefTable values;
    std::vector<int64_t> rowids;
};

Save MakeSave(const fs::path& file, int keys = 500) {
    Save save;
    SaveFile db(file);
    db.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN");
    for (int i = 0; i < keys; ++i) {
        const std::string key = fmt::format("key_{:03}", i);
        // Texts shorter than 57 letters, whose type fits in one byte of the row's header.
        PrefValue value = i % 3 == 0 ? PrefValue(int64_t{i * 37}) : PrefValue(std::string(20 + i % 30, 'a' + i % 26));
        if (key == kLongKey && keys == 500) value = std::string(kLongValue, 'L');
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

std::string Read(const fs::path& file) {
    return ReadFile(file).value_or("");
}

// The offset of `text` in that page.
size_t Find(const std::string& bytes, int page, std::string_view text) {
    const size_t at = bytes.find(text, (page - 1) * kPageSize);
    EXPECT_LT(at, page * kPageSize) << text;
    return at;
}

// The number of names lost that the log gives.
int LostIn(const LogCapture& log) {
    std::string lines;
    for (const std::string& line : log.lines) lines += line + "\n";
    return quindle::LostIn(lines);
}

class DamagedSaveFiles : public ::testing::Test {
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

TEST_F(DamagedSaveFiles, IsReplacedByWhatCanBeReadAndKeptAsItWas) {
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

TEST_F(DamagedSaveFiles, InWalModeIsKeptWithItsJournalAsFound) {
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
TEST_F(DamagedSaveFiles, WithAHotJournalKeepsTheLastWholeSave) {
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
TEST_F(DamagedSaveFiles, ALaunchKilledAtAnyMomentLosesNothing) {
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

class LeftoverOfASalvage : public DamagedSaveFiles, public ::testing::WithParamInterface<Leftover> {};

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

class LinkedName : public DamagedSaveFiles, public ::testing::WithParamInterface<const char*> {};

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
TEST_F(DamagedSaveFiles, ThatIsALinkIsReadThroughItAndLeftAsItIs) {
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
