#include <sqlite3.h>

#include "engine/assets/files.h"
#include "play/game.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kLaunchUtc = 1767268800;

std::vector<std::string> EventNames(Game& game, const std::set<std::string>& wanted) {
    std::vector<std::string> names;
    const Json answer = game.Do("events");
    for (const Json& event : answer["events"].items()) {
        if (wanted.contains(event["name"].AsString())) names.push_back(event["name"].AsString());
    }
    return names;
}

std::string NextToast(Game& game) {
    game.WaitForWindow("FLASH_TIP");
    game.Wait(0.5f);
    return game.Node("FLASH_TIP/txtTips")["text"].AsString();
}

TEST(Boot, PassesTheTitleScreenAndKeepsTheBootObjects) {
    Game game;
    game.WaitForWindow("PRELOAD");
    std::set<int> barWidths;
    game.WaitUntil([&](const Json& state) {
        if (const Json bar = game.Node("comLoadScene/imgProgress"); !bar.IsNull())
            barWidths.insert(bar["rect"][2].AsInt());
        return !Game::Lists(state, "PRELOAD");
    });
    EXPECT_GE(barWidths.size(), 3u);
    EXPECT_TRUE(game.IsOpen("MAIN"));

    const Json state = game.Boot();
    EXPECT_EQ(state["windows"][0], Json("FULL_ROOT"));
    EXPECT_EQ(state["errors"], Json(0));
    for (const char* lasting :
         {"GameInit", "PreloadInit", "ThirdInit", "VibrateSmoother", "EmbedBaseHub", "EmbedCarHub", "EmbedLevelHub",
          "EmbedRidesHub", "EmbedTCHub", "EmbeddedAssetHub", "GamingCenter"}) {
        EXPECT_EQ(game.Find(lasting).size(), 1u) << lasting;
    }
}

TEST(Boot, OnlyTheFirstLaunchWritesTheInstallRecords) {
    Game game({"--utc", std::to_string(kLaunchUtc)});
    game.Boot();
    EXPECT_THAT(EventNames(game, {"char_login", "zenk_first_login"}), ElementsAre("char_login", "zenk_first_login"));
    game.Quit();

    EXPECT_EQ(game.Pref("DataUpdateVersion"), Json(2));
    EXPECT_EQ(game.Pref("installation_utc"), Json("1767268800"));
    EXPECT_EQ(game.Pref("daily_reset"),
              Json(R"({"LoginDay":1,"LastLoginUtc":1767268800,"JoinGameCnt":0,"HasSign":0})"));
    game.Boot();
    EXPECT_THAT(EventNames(game, {"char_login", "zenk_first_login"}), ElementsAre("char_login"));
}

TEST(Boot, AVersionOneSaveKeepsItsMoneyAndAnUnversionedOneIsLeftAlone) {
    for (const bool isVersioned : {true, false}) {
        Game game;
        if (isVersioned) game.Set("DataUpdateVersion", 1);
        game.Set("coin_cnt", 350);
        EXPECT_EQ(game.Boot()["money"] == Json("350"), isVersioned);
        EXPECT_EQ(game.Pref("DataUpdateVersion"), Json(2));
    }
}

TEST(Boot, AMissingOrTruncatedPackIsReportedOnceAndTheOthersLoad) {
    // The first bus's pack is asked for before the services are up, and again later.
    for (const std::string pack : {"base_mzc", "base_mats", "bus_0"}) {
        const ScratchFolder assets;
        std::filesystem::copy(Assets::Folder(), assets.path(), std::filesystem::copy_options::recursive);
        const auto file = assets.path() / "EmbedAssets" / pack;
        if (pack != "base_mats") {
            std::filesystem::remove(file);
        } else {
            std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        }

        Game game({"--assets", assets.path()});
        EXPECT_THAT(NextToast(game), HasSubstr("damaged or missing"));
        EXPECT_THAT(EventNames(game, {"ab_load_info"}), ElementsAre("ab_load_info"));
        EXPECT_FALSE(game.IsOpen("FULL_LOADING"));
        EXPECT_EQ(game.Find("LevelInfo").size(), 1u);
    }
}

TEST(Boot, ThePlayerIsToldOfADamagedSave) {
    Game game;
    WriteFile(game.folder() / "prefs.db", "scrambled beyond all recognition");
    game.Boot();
    EXPECT_THAT(NextToast(game), HasSubstr("set aside"));
    EXPECT_EQ(ReadFile(game.folder() / "prefs.db.damaged"), "scrambled beyond all recognition");
}

TEST(Boot, AFailedSaveIsToldAndTriedAgainByItself) {
    Game game;
    game.Boot();
    sqlite3* other = nullptr;
    sqlite3_open((game.folder() / "prefs.db").c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    game.Do("focus 0");
    game.Do("focus 1");
    sqlite3_close(other);
    EXPECT_THAT(NextToast(game), HasSubstr("could not be saved"));
    game.Wait(6);
    game.Kill();
    EXPECT_EQ(game.Pref("DataUpdateVersion"), Json(2));
}

TEST(Boot, ASecondCopyOnTheSameFolderStopsWithAMessage) {
    Game game;
    game.State();
    const ScratchFolder scratch;
    const std::string command =
        fmt::format("'{}' --data-dir '{}' </dev/null 2>'{}'", (ProgramFolder() / "quindle-drive").string(),
                    game.folder().string(), (scratch.path() / "log").string());
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(ReadFile(scratch.path() / "log").value_or(""), HasSubstr("Another copy of the game"));
    game.Kill();
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(Boot, WithNoFontTheGameSaysSoAndStops) {
    const ScratchFolder scratch;
    // A configuration that looks in no folder, as on a machine with no fonts installed.
    WriteFile(scratch.path() / "fonts.conf", "<?xml version=\"1.0\"?><fontconfig></fontconfig>");
    const std::string command =
        fmt::format("FONTCONFIG_FILE='{}' '{}' --data-dir '{}' </dev/null 2>'{}'",
                    (scratch.path() / "fonts.conf").string(), (ProgramFolder() / "quindle-drive").string(),
                    (scratch.path() / "save").string(), (scratch.path() / "log").string());
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(ReadFile(scratch.path() / "log").value_or(""),
                testing::MatchesRegex("The game needs a font[^\n]*\\.\n"));
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "save" / "prefs.db"));
}

TEST(CommonWindows, AToastShowsOnceAndTheCoverSwallowsTouches) {
    Game game;
    game.Boot();
    game.Do(R"(open FLASH_TIP ["First"])");
    game.Do(R"(open FLASH_TIP ["Second"])");
    EXPECT_EQ(NextToast(game), "First");
    EXPECT_FALSE(Game::Lists(game.Wait(2.2f), "FLASH_TIP"));
    for (const char* command : {"open NO_SUCH", "open CONFIRM", "open FLASH_TIP [1]", R"(open FLASH_TIP ["a", "b"])"}) {
        EXPECT_TRUE(game.Try(command).Has("error")) << command;
    }

    game.Do("open FULL_LOADING");
    game.Do("tap txtTapStart");
    game.Wait(1);
    EXPECT_FALSE(game.Node("txtTapStart").IsNull());
}

}  // namespace
}  // namespace quindle
