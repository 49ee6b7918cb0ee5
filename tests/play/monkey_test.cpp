// Random touches, videos, purchases, absences and relaunches must never crash the game, log an error or trap the
// player.
#include "engine/core/random.h"
#include "play/saves.h"

namespace quindle {
namespace {

// Noon UTC on 1 January 2026, in Unix seconds.
constexpr int kNewYear2026 = 1767268800;
constexpr int kDay = 86400;
constexpr int kLongestSitting = 400;
constexpr const char* kSettings[] = {
    R"({"ads": {"seconds": 1}})",
    R"({"ads": {"fill": false}, "language": "ja"})",
    R"({"ads": {"seconds": 3}, "language": "de", "country": "DE"})",
};
constexpr const char* kSizes[] = {"270x480", "270x630"};

// Spends the given seconds in sittings of random length, each with its own launch options and
// settings. The game is down whenever those are written, because the Quit below and the end of
// each sitting close it first.
void LetTheMonkeyPlay(Stage stage, int seed, int seconds) {
    RandomStream chance(seed * 3 + static_cast<int>(stage));
    Game game;
    Load(game, SaveAt(stage));
    game.Quit();
    for (int sitting = 0; seconds > 0 && !testing::Test::HasFailure(); ++sitting) {
        // The lower bound holds only while enough time is left: with 3 seconds to go the last
        // sitting lasts 3.
        const int length = std::min(chance.Range(5, kLongestSitting), seconds);
        // Subtracted before the sitting is played, so that zero below marks the last one, which
        // must always show that the player can carry on.
        seconds -= length;
        // The calendar may also run backwards.
        const int utc = kNewYear2026 + sitting * kDay + chance.Range(-2 * kDay, kDay);
        // Range has to leave out its upper bound: kSizes holds two entries and kSettings three, so
        // the indexes stop at 1 and 2.
        const std::vector<std::string> options = {"--seed", std::to_string(chance.Range(1, 1'000'000)),
                                                  "--utc",  std::to_string(utc),
                                                  "--size", kSizes[chance.Range(0, 2)]};
        SCOPED_TRACE(fmt::format("sitting {}: {}, monkey {}", sitting, fmt::join(options, " "), length));
        game.SetOptions(options);
        game.WriteSettings(kSettings[chance.Range(0, 3)]);
        game.Do("monkey {}", length);
        // The bot tidies up, so it does not follow every time: the next launch must also meet a mess.
        seconds == 0 || chance.Value() < 0.5f ? ExpectToCarryOn(game) : ExpectNoErrors(game);
        // This draw is separate from the one above, so a tidied and an untidied game can each meet
        // either ending.
        chance.Value() < 0.5f ? game.Quit() : game.Kill();
    }
}

const auto kStages = testing::Values(Stage::Fresh, Stage::Middle, Stage::Late);

using Monkey = testing::TestWithParam<Stage>;
TEST_P(Monkey, DoesNoHarmInTenMinutes) {
    LetTheMonkeyPlay(GetParam(), 0, 600);
}
INSTANTIATE_TEST_SUITE_P(Monkey, Monkey, kStages, testing::PrintToStringParamName());

using LongMonkey = testing::TestWithParam<std::tuple<Stage, int>>;
TEST_P(LongMonkey, DoesNoHarmInAnHour) {
    // Other seeds are tried with --gtest_shuffle --gtest_random_seed=N.
    const auto [stage, seed] = GetParam();
    // Seeds are 1 and 2 by default; N=3 gives 31 and 32, so different N never share a seed.
    LetTheMonkeyPlay(stage, seed + 10 * GTEST_FLAG_GET(random_seed), 3600);
}
INSTANTIATE_TEST_SUITE_P(LongMonkey, LongMonkey, testing::Combine(kStages, testing::Values(1, 2)));

TEST(Replay, TheSameSeedAndCommandsGiveTheSameAnswers) {
    const Json save = SaveAt(Stage::Middle);
    const auto play = [&save](const char* seed) {
        Game game({"--seed", seed, "--size", "180x320"});
        Load(game, save);
        std::string answers;
        for (const char* command : {"play game 90", "monkey 60", "find Tourist", "ui", "events", "pref rides_inst"}) {
            answers += game.Do("{}", command).Dump() + "\n";
        }
        return answers;
    };
    const std::string first = play("5");
    // Compared as a bool, so a failure does not print both long transcripts.
    EXPECT_TRUE(play("5") == first);
    // Guards against answers that ignore the seed, which would pass the check above.
    EXPECT_TRUE(play("6") != first);
}

}  // namespace
}  // namespace quindle
