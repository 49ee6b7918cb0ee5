// The process is killed while it runs at full speed, so it also dies in the middle of launching and of saving.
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
    game.Do("play game 300");
    game.Quit();
    const std::filesystem::path save = game.folder() / "prefs.db";
    const PrefTable sound = PrefsDatabase(save).ReadAll();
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

TEST(LongKilled, AHundredTimesFromAFreshSave) {
    KillAgainAndAgain(Stage::Fresh, 100);
}

}  // namespace
}  // namespace quindle
