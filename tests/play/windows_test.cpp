// Every window of the table, and the languages, in the running game.
#include <set>

#include "play/park.h"
#include "play/saves.h"

namespace quindle {
namespace {

TEST(PlayWindows, EveryWindowOpensDrawsAndClosesWithoutAnError) {
    Game game({"--size", "180x320"});
    game.WriteSettings(R"({"language": "th", "remote_config": {"itst_idle_showlv": 99, "itst_swt_showlv": 99}})");
    Load(game, SaveAt(Stage::Late));
    game.Set("next_fire_time", 99999);
    // Gathers windows over the whole test, so the ones met on the way to the park are not opened
    // again in the loop.
    std::set<std::string> seen;
    // Records and draws in one step. Each shot overwrites the last, since what matters is that
    // drawing it raises no error.
    const auto look = [&](const Json& state) {
        for (const Json& window : state["windows"].items()) seen.insert(window.AsString());
        game.Do("shot {}", (game.folder() / "shot.png").string());
    };

    // The frames of the game come by themselves.
    look(game.WaitForWindow("PRELOAD"));
    look(game.Boot());
    game.Do("play level");
    look(game.Wait(3));
    game.Do("tap btnPark");
    look(game.WaitForWindow("IDLE_MAIN"));

    const Json table = game.Do("windows");
    for (const Json& id : table["ids"].items()) {
        const std::string window = id.AsString();
        if (seen.contains(window)) continue;
        SCOPED_TRACE(window);
        game.Do("open {}", window);
        look(game.Wait(0.6f));
        EXPECT_TRUE(seen.contains(window));
        game.Do("close {}", window);
        // Waits before asking, so that a window has two seconds to leave the list.
        EXPECT_FALSE(Game::Lists(game.Wait(2), window));
        ExpectNoErrors(game);
    }
    // The loop leaves each id of the table in the set, so equal sizes also mean that no window
    // appeared that the table lacks.
    EXPECT_EQ(seen.size(), table["ids"].size());
}

TEST(PlayWindows, ConsentTheShopAndTheStoreSpeakTheSystemsLanguage) {
    Game game;
    // Written before the game is first waited for, as the consent window is the first thing to
    // read the language from.
    game.WriteSettings(R"({"language": "de", "country": "DE"})");
    game.WaitForWindow("@consent");
    EXPECT_EQ(game.Node("@consent/btnAccept")["text"].AsString(), "Einverstanden");
    game.Do("tap @consent/btnAccept");
    game.Boot();
    game.Do("open IAP");
    game.Wait(1);
    EXPECT_EQ(game.Node("comNoAds/txtGemCnt")["text"].AsString(), "20 Juwelen");
    game.Do("tap comSuperPack");
    EXPECT_EQ(game.Node("txtProduct")["text"].AsString(), "Superpaket");
}

}  // namespace
}  // namespace quindle
