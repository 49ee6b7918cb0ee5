// The process is killed while it runs at full speed, so it also dies in the middle of launching and of saving.
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <thread>

#include "engine/assets/files.h"
#include "engine/core/random.h"
#include "engine/storage/prefs_database.h"
#include "play/saves.h"
#include "support/save_file.h"

namespace quindle {
namespace {

// Five seconds, and the frame that was cut short.
constexpr size_t kFramesAtRisk = 5 * 45 + 2;
constexpr int kLongestLifeMs = 900;

// The progress of the last frames. A life shorter than that may also fall back to how it began.
Json::Items LastMoments(const std::filesystem::path& trace, const Json& atLaunch) {
    std::deque<std::string> lines{atLaunch.Dump()};
    std::istringstream file(ReadFile(trace).value_or(""));
    for (std::string line; std::getline(file, line) && !file.eof();) {
        lines.push_back(line);
        if (lines.size() > kFramesAtRisk) lines.pop_front();
    }
    Json::Items moments;
    for (const std::string& line : lines) moments.push_back(Json::Parse(line));
    return moments;
}

// Money may have been spent, but then on something: all measures must be as good as they were at one same moment.
bool IsAsGoodAs(const Json& found, const Json& moment) {
    return std::ranges::all_of(std::array{"level", "money", "gems", "built"},
                               [&](const char* key) { return found[key].AsDouble() >= moment[key].AsDouble(); });
}

Json ProgressAtLaunch(Game& game) {
    game.Boot();
    ExpectNoErrors(game);
    return game.Do("progress");
}

void KillAgainAndAgain(Stage stage, int kills) {
    RandomStream chance(kills);
    const ScratchFolder scratch;
    const std::filesystem::path trace = scratch.path() / "trace";
    Game game;
    Load(game, SaveAt(stage));
    game.Quit();
    for (Json progress = ProgressAtLaunch(game); kills > 0; --kills) {
        game.Kill();
        game.SetOptions({"--seed", std::to_string(kills), "--size", "90x160"});
        game.Do("trace {}", trace.string());
        // From the bot's second round on there is money about; a launch alone would never get that far.
        if (chance.Value() < 0.7f) game.Do("play game {}", chance.Range(1, 90));
        game.Start(chance.Value() < 0.5f ? "monkey 10000" : "play game 10000");
        std::this_thread::sleep_for(std::chrono::milliseconds(chance.Range(0, kLongestLifeMs)));
        game.Kill();

        const Json::Items moments = LastMoments(trace, progress);
        progress = ProgressAtLaunch(game);
        EXPECT_TRUE(std::ranges::any_of(moments, [&](const Json& moment) { return IsAsGoodAs(progress, moment); }))
            << "found " << progress.Dump() << "\nafter " << moments.front().Dump() << "\n  ... "
            << moments.back().Dump();
    }
}

TEST(Killed, TheGameStartsAgainAndHasLostAtMostFiveSeconds) {
    KillAgainAndAgain(Stage::Middle, 12);
}

// A launch killed as it salvages a damaged save, the moment its copy is set aside or a little later, has lost
// nothing that could be read: the next launch salvages again, or finds the salvaged save.
TEST(Killed, TwentyTimesAsADamagedSaveIsSetAside) {
    Game game;
    const PrefTable sound = PlayedSave(game);
    const std::filesystem::path save = game.folder() / "prefs.db";
    FlipInTable(save, "coin_cnt_big", 3 * 8 + 2);
    const std::string damaged = ReadFile(save).value();
    for (int kill = 0; kill < 20; ++kill) {
        for (const auto& entry : std::filesystem::directory_iterator(game.folder())) {
            if (entry.path().filename().string().starts_with("prefs.db")) std::filesystem::remove(entry.path());
        }
        WriteFile(save, damaged);
        game.Start("step 0");
        for (const auto start = std::chrono::steady_clock::now();
             !std::filesystem::exists(game.folder() / "prefs.db.damaged");) {
            ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "no copy was set aside";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(kill % 2 * kill * 300));
        game.Kill();
        for (const auto& [key, value] : sound) {
            EXPECT_EQ(game.Pref(key), std::visit([](const auto& held) { return Json(held); }, value))
                << key << " after kill " << kill;
        }
        game.Kill();
        EXPECT_TRUE(ReadFile(game.folder() / "prefs.db.damaged") == damaged);
    }
}

// The calls of a launch at which it is killed in turn, the first time it makes one, then the second, and so on.
constexpr const char* kCallsAtRisk[] = {"rename", "renameat",  "renameat2", "unlink",  "unlinkat",
                                        "fsync",  "fdatasync", "mkdir",     "mkdirat", "rmdir"};
// More than a launch makes of any.
constexpr int kMostCalls = 100;

enum class Journal { Rollback, Wal };

void PrintTo(Journal journal, std::ostream* out) {
    *out << (journal == Journal::Wal ? "Wal" : "Rollback");
}

// Whether strace can make a call of a program fail or kill it here.
bool CanInject() {
    return std::system(
               "strace -f -qq -o /dev/null -e trace=exit_group -e inject=exit_group:signal=KILL true 2>/dev/null") !=
               0 &&
           std::system("strace -V >/dev/null 2>&1") == 0;
}

// Launches the game on the folder for one frame, with strace's `-e` options, and answers the wait status of the
// shell that ran it; what the game writes to its standard error goes to `errors`.
int LaunchWith(const std::filesystem::path& folder, const std::string& options, const std::filesystem::path& errors) {
    const std::string command = fmt::format(
        "(printf 'step 0\\nquit\\n' | strace -f -qq -o /dev/null {} {} --data-dir {} >/dev/null 2>{}) "
        "2>/dev/null",
        options, (ProgramFolder() / "quindle-drive").string(), folder.string(), errors.string());
    return std::system(command.c_str());
}

// The names in the folder that begin with the save's.
std::map<std::string, std::string> FilesOfTheSave(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.db"))
            files[entry.path().filename()] = ReadFile(entry.path()).value_or("");
    }
    return files;
}

using KilledWhileSalvaging = testing::TestWithParam<Journal>;

// Whatever call the launch is killed at, the next launch keeps every row that read, the newest in a WAL journal too,
// the damaged save stays aside as it was found, and no folder of the salvage's is left.
TEST_P(KilledWhileSalvaging, AtAnyRenameUnlinkSyncOrFolderLosesNothingThatRead) {
    if (!CanInject()) GTEST_SKIP() << "strace cannot kill a program here";
    Game game;
    PrefTable written = PlayedSave(game);
    const std::filesystem::path save = game.folder() / "prefs.db";
    const ScratchFolder scratch;
    // Found first: a connection that closes last folds the WAL journal into the file.
    const int indexPage = SaveFile(save).Pages(kKeyIndex).front().first;
    if (GetParam() == Journal::Wal) {
        SaveFile db(save);
        db.Run("PRAGMA journal_mode = WAL");
        ASSERT_EQ(sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
        // Only in the journal: the key index, which the damage below hits, is not rewritten.
        db.Run("UPDATE prefs SET value = '999999' WHERE key = 'coin_cnt_big'");
        written["coin_cnt_big"] = "999999";
    }
    std::string bytes = ReadFile(save).value();
    bytes.replace((indexPage - 1) * kSavePageSize, kSavePageSize, std::string(kSavePageSize, '\0'));
    WriteFile(save, bytes);
    const std::map<std::string, std::string> damaged = FilesOfTheSave(game.folder());
    ASSERT_EQ(damaged.contains("prefs.db-wal"), GetParam() == Journal::Wal);

    int kills = 0;
    for (const char* call : kCallsAtRisk) {
        for (int when = 1; when <= kMostCalls; ++when) {
            SCOPED_TRACE(fmt::format("killed at {} {}", call, when));
            for (const auto& [name, content] : FilesOfTheSave(game.folder()))
                std::filesystem::remove_all(game.folder() / name);
            for (const auto& [name, content] : damaged) WriteFile(game.folder() / name, content);
            const int status =
                LaunchWith(game.folder(), fmt::format("-e trace={0} -e inject={0}:signal=KILL:when={1}", call, when),
                           scratch.path() / "errors");
            // A launch that fails is no kill: it must quit, or be killed.
            const bool killed = WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL;
            ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
                << "status " << status << ": " << ReadFile(scratch.path() / "errors").value_or("");
            kills += killed;
            for (const auto& [key, value] : written) {
                EXPECT_EQ(game.Pref(key), std::visit([](const auto& held) { return Json(held); }, value)) << key;
            }
            game.Kill();
            const std::map<std::string, std::string> found = FilesOfTheSave(game.folder());
            for (const auto& [name, content] : damaged) {
                if (name.ends_with("-shm")) continue;
                const std::string aside = std::string(name).insert(8, ".damaged");
                EXPECT_TRUE(found.contains(aside) && found.at(aside) == content) << aside;
            }
            for (const auto& [name, content] : found) {
                EXPECT_FALSE(name.starts_with("prefs.db.salvage-")) << name << " is left";
            }
            if (!killed) break;
        }
    }
    // Every launch salvages, so that each call is made.
    EXPECT_GT(kills, 10);
}
INSTANTIATE_TEST_SUITE_P(Killed, KilledWhileSalvaging, testing::Values(Journal::Rollback, Journal::Wal),
                         testing::PrintToStringParamName());

// Which writes a full quota fails: every one, or every one from the new save's first page on, past the two that
// begin its journal.
struct QuotaCase {
    const char* name;
    const char* when;
};

void PrintTo(const QuotaCase& quota, std::ostream* out) {
    *out << quota.name;
}

using DamagedSaveOnAFullQuota = testing::TestWithParam<QuotaCase>;

// A full quota fails a write with EDQUOT, which SQLite gives as a failed write, as it would a failing disk: the
// launch is refused as on a full disk, the damaged save stays as it is, and nothing half-built is left.
TEST_P(DamagedSaveOnAFullQuota, IsRefusedAsOnAFullDisk) {
    if (!CanInject()) GTEST_SKIP() << "strace cannot make a call fail here";
    Game game;
    PlayedSave(game);
    const std::filesystem::path save = game.folder() / "prefs.db";
    const ScratchFolder scratch;
    std::string bytes = ReadFile(save).value();
    ZeroPage(bytes, SaveFile(save).Pages(kKeyIndex).front().first);
    WriteFile(save, bytes);

    const int status =
        LaunchWith(game.folder(), fmt::format("-e trace=pwrite64 -e inject=pwrite64:error=EDQUOT{}", GetParam().when),
                   scratch.path() / "errors");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_THAT(ReadFile(scratch.path() / "errors").value_or(""), testing::HasSubstr("the disk is full"));
    const std::map<std::string, std::string> found = FilesOfTheSave(game.folder());
    EXPECT_TRUE(found.at("prefs.db") == bytes);
    EXPECT_TRUE(found.at("prefs.db.damaged") == bytes);
    EXPECT_EQ(found.size(), 2u);
}
INSTANTIATE_TEST_SUITE_P(Damaged, DamagedSaveOnAFullQuota,
                         testing::Values(QuotaCase{"AtEveryWrite", ""}, QuotaCase{"FromTheFirstPage", ":when=3+"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LongKilled, AHundredTimesFromAFreshSave) {
    KillAgainAndAgain(Stage::Fresh, 100);
}

}  // namespace
}  // namespace quindle
