/*
 * Checks the text-command driver behind Game from a caller's side: bad commands, the shape of
 * answers, touch timing and stored preferences. Each test starts its own Game, so no state passes
 * between them. Commands go in through Do or Try, and the Json answers are compared by member
 * names or by value.
 */
#include "play/game.h"

namespace quindle {
namespace {

TEST(Driver, AnswersBadCommandsWithAnErrorAndChangesNothing) {
    Game game;
    for (const char* command :
         {"fly", "step", "step -1", "step 2 3", "step many", "down 4", "set a [1]", "set a {", "find Nothing",
          "focus 2", "tap nothing", "walk 0 0", "play", "play game -1", "bench 0", "open NOTHING"}) {
        EXPECT_TRUE(game.Try(command).Has("error")) << command;
    }
    // Nothing valid has been stepped, so any frame but 0 means a bad step command did part of its
    // work before failing.
    EXPECT_EQ(game.State()["frame"], 0);
    EXPECT_EQ(game.Pref("a"), Json());
}

std::vector<std::string> KeysOf(const Json& record) {
    std::vector<std::string> keys;
    for (const Json::Member& member : record.members()) keys.push_back(member.key);
    return keys;
}

// Scripts outside the repository read these.
TEST(Driver, AnswersKeepTheirShapes) {
    using testing::IsSupersetOf;
    Game game;
    EXPECT_THAT(KeysOf(game.Boot()), IsSupersetOf({"frame", "mode", "level", "money", "gems", "stars", "camera",
                                                   "windows", "objects", "errors"}));
    EXPECT_EQ(game.State()["money"], "100");
    EXPECT_THAT(KeysOf(game.Do("ui")["nodes"][0]), IsSupersetOf({"path", "item", "rect", "text"}));
    EXPECT_THAT(KeysOf(game.Do("events")["events"][0]), IsSupersetOf({"sink", "name", "params"}));
    // Reading the events also empties the list, so a second read straight after the first finds
    // none.
    EXPECT_EQ(game.Do("events")["events"].size(), 0u);

    const Json bus = game.Find("Bus").at(0);
    EXPECT_THAT(KeysOf(bus), IsSupersetOf({"name", "active", "position", "fields"}));
    EXPECT_THAT(KeysOf(bus["fields"]["_door"]), IsSupersetOf({"name", "active", "position"}));

    const Json bench = game.Do("bench 1");
    EXPECT_THAT(KeysOf(bench),
                IsSupersetOf({"update_ms", "update_work_ms", "frame_ms", "triangles", "draw_calls", "rss_mb"}));
    EXPECT_THAT(KeysOf(bench["frame_ms"]), IsSupersetOf({"median", "p99", "max"}));
}

TEST(Driver, ATapIsANewTouchEvenWhenTheLastOneHasNotBeenSeenToEnd) {
    Game game;
    game.Boot();
    game.Do("open SUIT_CASE []");
    game.Wait(5);
    game.Do("down 270 480");
    game.Do("step 1");
    game.Do("up");
    // No step follows the release above. The tap must still take exactly 3 frames, so from frame
    // 40 it answers 43.
    const int frame = game.State()["frame"].AsInt();
    EXPECT_EQ(game.Do("tap btnClose")["frame"], frame + 3);
    game.WaitUntil([](const Json& state) { return !Game::Lists(state, "SUIT_CASE"); }, 2);
}

TEST(Driver, PreferencesKeepTheirTypesAcrossARelaunch) {
    Game game;
    const Json values = Json::Record({{"whole", 7}, {"real", 0.5}, {"text", "two words"}});
    for (const auto& [key, value] : values.members()) game.Set(key, value);
    game.Quit();
    // Read only after Quit, so the values must have outlived the run. Comparing dumps also catches
    // a changed type, such as 7 coming back as text.
    for (const auto& [key, value] : values.members()) EXPECT_EQ(game.Pref(key).Dump(), value.Dump());
}

}  // namespace
}  // namespace quindle
