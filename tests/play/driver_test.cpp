#include "play/game.h"

namespace quindle {
namespace {

TEST(Driver, AnswersBadCommandsWithAnErrorAndChangesNothing) {
    Game game;
    for (const char* command : {"fly", "step", "step -1", "step 2 3", "step many", "down 4", "set a [1]", "set a {",
                                "find Nothing", "focus 2"}) {
        EXPECT_TRUE(game.Try(command).Has("error")) << command;
    }
    EXPECT_EQ(game.State()["frame"], 0);
    EXPECT_EQ(game.Pref("a"), Json());
}

TEST(Driver, PreferencesKeepTheirTypesAcrossARelaunch) {
    Game game;
    const Json values = Json::Record({{"whole", 7}, {"real", 0.5}, {"text", "two words"}});
    for (const auto& [key, value] : values.members()) game.Set(key, value);
    game.Quit();
    for (const auto& [key, value] : values.members()) EXPECT_EQ(game.Pref(key).Dump(), value.Dump());
}

}  // namespace
}  // namespace quindle
