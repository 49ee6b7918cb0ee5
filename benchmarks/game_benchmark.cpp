// The whole game against its budgets, at 540 x 960 with software OpenGL on 8 idle cores. It reports and never fails for
// being slow. Its parts run in order, one at a time, so that each is timed alone; each game it measures is a driver
// process of its own. Some parts only: build/quindle-game-benchmark --gtest_filter='*Park*'
#include <chrono>

#include "play/park.h"
#include "play/saves.h"

namespace quindle {
namespace {

constexpr double kMedianFrameMs = 22, kSlowFrameMs = 33, kUpdateMs = 2, kLaunchSeconds = 2, kMemoryMb = 350;
constexpr int kLevels = 11;
constexpr int kSwitches = 50;
// Four times the crowd may cost this many times the update.
constexpr double kCrowdGrowth = 5;

std::string Against(const Json& value, double budget) {
    return fmt::format("{:.1f}{}", value.AsDouble(), value.AsDouble() > budget ? " OVER" : "");
}

void Report(std::string_view what, const Json& bench) {
    const Json &frame = bench["frame_ms"], &work = bench["main_thread_ms"];
    fmt::print(
        "{:<26} frame {} / p99 {} ms, main thread {:.1f} / {:.1f} ms, update {} ms ({:.2f} ms of processor time), {} "
        "triangles, {} draws, {} MB\n",
        what, Against(frame["median"], kMedianFrameMs), Against(frame["p99"], kSlowFrameMs), work["median"].AsDouble(),
        work["p99"].AsDouble(), Against(bench["update_ms"]["median"], kUpdateMs),
        bench["update_work_ms"]["median"].AsDouble(), bench["triangles"].AsInt(), bench["draw_calls"].AsInt(),
        Against(bench["rss_mb"], kMemoryMb));
    const Json::Items& hitches = bench["hitches"].items();
    const auto worst = std::ranges::max_element(hitches, {}, [](const Json& hitch) { return hitch["ms"].AsInt(); });
    if (worst != hitches.end()) fmt::print("{:<26} {} hitches, the worst {}\n", "", hitches.size(), worst->Dump());
    std::fflush(stdout);
}

// Draws the boot as the window would, so that the level is not charged for what that prepares.
void DrawTheBoot(Game& game) {
    for (Json state; state.IsNull() || !Game::Lists(state, "MAIN") || Game::Lists(state, "PRELOAD");
         state = game.State()) {
        game.Do("bench 1");
    }
}

TEST(Benchmark, Launch) {
    for (const Stage stage : {Stage::Fresh, Stage::Late}) {
        Game game;
        Load(game, SaveAt(stage));
        game.Quit();
        const auto start = std::chrono::steady_clock::now();
        DrawTheBoot(game);
        const std::chrono::duration<double> work = std::chrono::steady_clock::now() - start;
        // The window also waits for the rest of every quick frame, which is at most the boot's game time.
        const double waiting = game.State()["frame"].AsInt() * Time::kDefaultDelta;
        fmt::print("Launch, {} save: at most {} s, of which {:.2f} s of work\n", testing::PrintToString(stage),
                   Against(work.count() + waiting, kLaunchSeconds), work.count());
    }
}

void AwaitLevel(Game& game, int level) {
    Load(game, SaveAt(Stage::Late));
    game.Set("cur_lv", level);
    DrawTheBoot(game);
}

// The mean over one picture a second.
int TrianglesOfLevel(int level) {
    Game game;
    AwaitLevel(game, level);
    int triangles = 0, pictures = 0;
    for (; game.IsOpen("MAIN"); ++pictures) {
        triangles += game.Do("bench 1")["triangles"].AsInt();
        game.Do("play level 1");
    }
    return triangles / pictures;
}

TEST(Benchmark, BusiestLevel) {
    std::map<int, int> levelsByTriangles;
    for (int level = 1; level <= kLevels; ++level) levelsByTriangles[TrianglesOfLevel(level)] = level;
    const int busiest = levelsByTriangles.rbegin()->second;
    Game game;
    AwaitLevel(game, busiest);
    Report(fmt::format("Level {}", busiest), game.Do("bench play level"));
}

// Every ride open. Answers the update's median processor time, which a busy machine hardly changes.
double MeasureThePark(int tourists) {
    Game game;
    Load(game, SaveAt(Stage::Complete));
    DrawTheBoot(game);
    game.Do("bench arrive");
    const auto fillUp = [&](float seconds) {
        game.Do("tourists {}", std::max(tourists - park::CountActive(game, "Tourist"), 0));
        game.Wait(seconds);
    };
    fillUp(60);
    fillUp(10);
    const Json bench = game.Do("bench play game 25");
    Report(fmt::format("Park, {} tourists", tourists), bench);
    return bench["update_work_ms"]["median"].AsDouble();
}

// Zero until the full park has been measured.
double fullParkUpdateMs = 0;

TEST(Benchmark, FullPark) {
    fullParkUpdateMs = MeasureThePark(100);
}

TEST(Benchmark, OverfullPark) {
    const double updateMs = MeasureThePark(400);
    if (fullParkUpdateMs <= 0) return;
    const double growth = updateMs / fullParkUpdateMs;
    fmt::print("{:<26} update {:.1f} times the full park's{}\n", "", growth, growth > kCrowdGrowth ? " OVER" : "");
}

// The levels come round several times, and each is drawn.
TEST(Benchmark, MemoryOverSwitches) {
    Game game;
    Load(game, SaveAt(Stage::Late));
    game.Boot();
    for (int round = 0; round <= kSwitches; ++round) {
        game.Do("play level 3");
        game.Do("bench 2");
        game.Do("arrive");
        const Json memory = game.Do("bench 2")["rss_mb"];
        if (round % 10 == 0) {
            fmt::print("After {:2} switches to the park and back: {} MB, {} objects\n", round,
                       Against(memory, kMemoryMb), game.State()["objects"].AsInt());
        }
        game.Do("leave");
    }
}

}  // namespace
}  // namespace quindle

// Not the tests' runner, which would start each part in a child, all at once, and show none of their figures.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    quindle::PrepareTestProcess();
    return RUN_ALL_TESTS();
}
