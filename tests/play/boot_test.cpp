/*
 * Starts the real program and checks how it boots, what it writes to its save, and how it answers
 * damaged packs, unusable saves, missing fonts and a second copy of itself. Launches that should
 * succeed go through Game, which sends commands and reads back windows, nodes, events and saved
 * values. Launches that should be refused run the driver through the shell, so that its exit
 * status and its message can be compared. Damage is done to copies in scratch folders, and has to
 * be in place before the program starts.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/asset_pack.h"
#include "engine/assets/files.h"
#include "play/game.h"
#include "support/damage.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A fixed clock for the launch, so that the saved times can be compared exactly.
constexpr int kLaunchUtc = 1767268800;

std::vector<std::string> EventNames(Game& game, const std::set<std::string>& wanted) {
    std::vector<std::string> names;
    const Json answer = game.Do("events");
    for (const Json& event : answer["events"].items()) {
        // Order and repeats are kept, so a caller's ElementsAre also checks that an event was sent
        // just once.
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
    // The condition doubles as a sampler: each time it is asked, it notes how wide the progress
    // bar is, until the title screen closes. Three different widths show that the bar moved in
    // steps and did not jump from empty to full. The bar may be absent at a given moment, hence
    // the null check.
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
        // Exactly one: none means that the object was lost on leaving the title screen, two that
        // it was created again.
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
    // The same folder is launched again, now with the records of the first launch in it, so only
    // the login event may follow.
    game.Boot();
    EXPECT_THAT(EventNames(game, {"char_login", "zenk_first_login"}), ElementsAre("char_login"));
}

TEST(Boot, AVersionOneSaveKeepsItsMoneyAndAnUnversionedOneIsLeftAlone) {
    for (const bool isVersioned : {true, false}) {
        Game game;
        if (isVersioned) game.Set("DataUpdateVersion", 1);
        game.Set("coin_cnt", 350);
        // One comparison serves both cases: the money must be 350 for the versioned save and must
        // not be 350 for the other.
        EXPECT_EQ(game.Boot()["money"] == Json("350"), isVersioned);
        EXPECT_EQ(game.Pref("DataUpdateVersion"), Json(2));
    }
}

// Removed is dealt with in CopyAssetsWithout. Damage takes only the other three, and treats
// whatever is neither Cut nor Flipped as Renamed.
enum class PackDamage { Removed, Cut, Flipped, Renamed };

// A template of the bus run that only code asks for, by its path.
constexpr std::string_view kBuiltInTemplate = "templates/bus_run/dollar_burst";

// Cut in half; with one byte in the middle flipped, so that the pack still opens but a file in it is damaged; or with
// the name of what it is loaded for damaged (its first asset, or in the built-in pack a template), so that it opens
// with every file whole but lacks that one.
void Damage(const std::filesystem::path& pack, PackDamage damage) {
    const auto size = std::filesystem::file_size(pack);
    if (damage == PackDamage::Cut) return std::filesystem::resize_file(pack, size / 2);
    std::string bytes = ReadFile(pack).value();
    if (damage == PackDamage::Flipped) {
        // One bit changes and the length stays the same, so the archive's layout still holds
        // together.
        bytes[size / 2] ^= 0x20;
    } else {
        const Archive archive(bytes);
        // The name is looked up before FlipNameBit touches the bytes, while the archive still
        // reads correctly. A pack with an index gives its first asset; the built-in pack has none,
        // so the template's path is used.
        FlipNameBit(bytes, archive.Has(AssetPack::kIndexFile)
                               ? Json::Parse(archive.Read(AssetPack::kIndexFile))[0].AsString()
                               : std::string(kBuiltInTemplate));
    }
    WriteFile(pack, bytes);
}

// The cooked content with one pack removed or damaged.
void CopyAssetsWithout(const ScratchFolder& assets, const std::string& pack, PackDamage damage) {
    // The damage is done to a copy, because the cooked folder is shared with the other tests.
    std::filesystem::copy(Assets::Folder(), assets.path(), std::filesystem::copy_options::recursive);
    const auto file = assets.path() / "EmbedAssets" / pack;
    if (damage == PackDamage::Removed) {
        std::filesystem::remove(file);
    } else {
        Damage(file, damage);
    }
}

// A save that a test can compare byte for byte.
void WriteSave(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The file is written with SQLite directly and not by the game, so any byte that differs later
    // was changed by the launch under test.
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('cur_lv', 7)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}

// The log of the driver started on the folder with these options and nothing to read, which must fail.
std::string RefusedLaunch(const ScratchFolder& scratch, const std::filesystem::path& folder,
                          std::string_view options = "", std::string_view prefix = "") {
    // The log lies beside the data folder and not in it, so it does not count among the files that
    // the launch leaves there.
    const auto log = scratch.path() / "log";
    // The prefix comes before the program's name and can run it as another user. Standard input is
    // empty, so a driver that did start by mistake would end at once and not hang the test.
    const std::string command =
        fmt::format("{} '{}' --data-dir '{}' {} </dev/null 2>'{}'", prefix,
                    (ProgramFolder() / "quindle-drive").string(), folder.string(), options, log.string());
    const int status = std::system(command.c_str());
    // Any other way to end, such as a crash or a normal exit, fails here: the driver must stop by
    // itself with EXIT_FAILURE.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << command;
    return ReadFile(log).value_or("");
}

TEST(Boot, WithEveryPackOfTheBusesOrOfTheCoursesOrTheBuiltInOneDamagedTheGameSaysSoAndLeavesTheSave) {
    // The files of the cooked folder whose paths there begin so, how they are damaged, and the reason given, in which
    // {} is the cooked folder.
    const std::string lacksTemplate = fmt::format("{{}}/resources.pak: the pack lacks \"{}\"", kBuiltInTemplate);
    // The braces stay in the text until the comparison below fills in the folder of that round.
    // The reason above doubles its braces because it goes through format once already, which turns
    // "{{}}" into "{}".
    const std::string noBus = "every pack of a bus in {}/EmbedAssets is missing or damaged";
    const std::string noCourse = "every pack of a course in {}/EmbedAssets is missing or damaged";
    for (const auto& [packs, damage, reason] : {std::tuple("EmbedAssets/bus_", PackDamage::Cut, noBus),
                                                {"EmbedAssets/levels_", PackDamage::Cut, noCourse},
                                                {"EmbedAssets/bus_", PackDamage::Flipped, noBus},
                                                {"EmbedAssets/levels_", PackDamage::Flipped, noCourse},
                                                {"EmbedAssets/bus_", PackDamage::Renamed, noBus},
                                                {"EmbedAssets/levels_", PackDamage::Renamed, noCourse},
                                                {"resources.pak", PackDamage::Renamed, lacksTemplate}}) {
        SCOPED_TRACE(fmt::format("{} {}", packs, static_cast<int>(damage)));
        const ScratchFolder scratch;
        const auto assets = scratch.path() / "assets";
        std::filesystem::copy(Assets::Folder(), assets, std::filesystem::copy_options::recursive);
        for (const auto& file : std::filesystem::recursive_directory_iterator(assets)) {
            // The prefix is matched against the path inside the copy, so "EmbedAssets/bus_" takes
            // every bus pack at once. With even one of them whole the game would have a bus to use
            // and would start.
            if (file.is_regular_file() && file.path().lexically_relative(assets).string().starts_with(packs)) {
                Damage(file.path(), damage);
            }
        }
        const auto save = scratch.path() / "data" / "prefs.db";
        std::filesystem::create_directories(save.parent_path());
        WriteSave(save);
        const std::optional<std::string> before = ReadFile(save);

        EXPECT_THAT(RefusedLaunch(scratch, save.parent_path(), fmt::format("--assets '{}'", assets.string())),
                    testing::MatchesRegex(fmt::format("The game's content cannot be read \\({}\\); [^\n]*\\.\n",
                                                      fmt::format(fmt::runtime(reason), assets.string()))));
        // Compared inside EXPECT_TRUE, so that a failure does not print the whole database.
        EXPECT_TRUE(ReadFile(save) == before);
        // The save must be the only entry: no journal, no copy set aside, no other file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save.parent_path()), {}), 1);
    }
}

TEST(Boot, AMissingOrTruncatedPackIsReportedOnceAndTheOthersLoad) {
    // The first bus's pack is asked for before the services are up, and again later.
    for (const std::string pack : {"base_mzc", "base_mats", "bus_0"}) {
        // Declared before the game and therefore destroyed after it, so the packs outlast the
        // program that reads them.
        const ScratchFolder assets;
        CopyAssetsWithout(assets, pack, pack == "base_mats" ? PackDamage::Cut : PackDamage::Removed);

        Game game({"--assets", assets.path()});
        EXPECT_THAT(NextToast(game), HasSubstr("damaged or missing"));
        // One event in all, although a pack may be asked for more than once during the boot.
        EXPECT_THAT(EventNames(game, {"ab_load_info"}), ElementsAre("ab_load_info"));
        // A failed load must still lift the loading cover, or the player could touch nothing.
        EXPECT_FALSE(game.IsOpen("FULL_LOADING"));
        EXPECT_EQ(game.Find("LevelInfo").size(), 1u);
    }
}

TEST(Boot, WithTheBusOrTheCourseInUseDamagedTheLevelIsPlayedToItsEnd) {
    // Level 1 is the course of "levels_0", and level 3 one of "levels_1". A pack whose file is damaged, or that lacks
    // its bus or course, opens, and fails only as a whole.
    for (const auto& [pack, bus, level, damage] : {std::tuple("bus_1", 1, 1, PackDamage::Cut),
                                                   {"levels_1", 1, 3, PackDamage::Cut},
                                                   {"bus_1", 1, 1, PackDamage::Flipped},
                                                   {"levels_1", 1, 3, PackDamage::Flipped},
                                                   {"bus_0", 0, 1, PackDamage::Renamed},
                                                   {"levels_0", 1, 1, PackDamage::Renamed}}) {
        SCOPED_TRACE(fmt::format("{} {}", pack, static_cast<int>(damage)));
        const ScratchFolder assets;
        CopyAssetsWithout(assets, pack, damage);
        Game game({"--assets", assets.path()});
        // Buses 0 and 1 are owned. Without bit 1 the choice of bus 1 below would not be valid, and
        // the damaged pack would not be the one in use.
        game.Set("bus_buy_info", 0b11);
        game.Set("bus_using", bus);
        game.Set("cur_lv", level);
        game.Boot();
        // A bus and a course are there all the same, one of each, taken from packs that are whole.
        EXPECT_EQ(game.Find("AirplaneController").size(), 1u);
        EXPECT_EQ(game.Find("LevelInfo").size(), 1u);
        EXPECT_THAT(NextToast(game), HasSubstr("damaged or missing"));
        EXPECT_TRUE(Game::Lists(game.Do("play level"), "SETTLE"));
        // The replacement lasts for this run only. The player's own choice must stay in the save,
        // both after the level and after the save on quitting, so that the bus is back once its
        // pack is whole again.
        EXPECT_EQ(game.Pref("bus_using"), Json(bus));
        game.Quit();
        EXPECT_EQ(game.Pref("bus_using"), Json(bus));
    }
}

TEST(Boot, ThePlayerIsToldOfADamagedSave) {
    Game game;
    // The file is in place before the boot, because the game opens its save only then.
    WriteFile(game.folder() / "prefs.db", "scrambled beyond all recognition");
    game.Boot();
    EXPECT_THAT(NextToast(game), HasSubstr("set aside"));
    // The damaged file is kept under another name with its bytes unchanged, so nothing of it is
    // lost.
    EXPECT_EQ(ReadFile(game.folder() / "prefs.db.damaged"), "scrambled beyond all recognition");
}

TEST(Boot, AFailedSaveIsToldAndTriedAgainByItself) {
    Game game;
    game.Boot();
    sqlite3* other = nullptr;
    sqlite3_open((game.folder() / "prefs.db").c_str(), &other);
    // A second connection takes SQLite's exclusive lock, so the game cannot write while it is
    // held. Losing the focus makes the game save, and that attempt fails.
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    game.Do("focus 0");
    game.Do("focus 1");
    // Closing the connection ends its transaction and gives up the lock, so the next attempt can
    // succeed.
    sqlite3_close(other);
    EXPECT_THAT(NextToast(game), HasSubstr("could not be saved"));
    game.Wait(6);
    // The game is killed and not asked to quit, as quitting would save once more. The value below
    // can then only come from the attempt made during the six seconds.
    game.Kill();
    EXPECT_EQ(game.Pref("DataUpdateVersion"), Json(2));
}

TEST(Boot, ASecondCopyOnTheSameFolderStopsWithAMessage) {
    Game game;
    // Waiting for an answer makes sure that the first copy is running and holds the folder before
    // the second one starts.
    game.State();
    const ScratchFolder scratch;
    const std::string command =
        fmt::format("'{}' --data-dir '{}' </dev/null 2>'{}'", (ProgramFolder() / "quindle-drive").string(),
                    game.folder().string(), (scratch.path() / "log").string());
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(ReadFile(scratch.path() / "log").value_or(""), HasSubstr("Another copy of the game"));
    game.Kill();
    // The very same command now works, so a copy that was killed does not leave the folder locked.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(Boot, ASaveThatCannotBeOpenedStopsTheGameAndIsLeftAsItIs) {
    const ScratchFolder scratch;
    const auto folder = scratch.path() / "data";
    const auto save = folder / "prefs.db";
    const std::string drive = (ProgramFolder() / "quindle-drive").string();
    const auto expectRefusal = [&](const std::string& prefix) {
        const std::string command = fmt::format("{} '{}' --data-dir '{}' </dev/null 2>'{}'", prefix, drive,
                                                folder.string(), (scratch.path() / "log").string());
        EXPECT_NE(std::system(command.c_str()), 0) << command;
        EXPECT_THAT(ReadFile(scratch.path() / "log").value_or(""),
                    testing::MatchesRegex(fmt::format("The save {} cannot be opened [^\n]*: check that it is a "
                                                      "file, not a folder, and that you may read and write it\\.\n",
                                                      save.string())));
        // A save that cannot be opened is not a damaged one, so it must not be moved out of the
        // way.
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.damaged"));
    };

    // A folder in its place.
    std::filesystem::create_directories(save / "inside");
    expectRefusal("");
    EXPECT_TRUE(std::filesystem::is_directory(save / "inside"));
    std::filesystem::remove_all(save);

    // A save of another user, who alone may read it, or that may be read but not written.
    sqlite3* db = nullptr;
    sqlite3_open(save.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('cur_lv', 7)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    const std::optional<std::string> before = ReadFile(save);
    // Only root can run a program as another user, and that takes setpriv. The folder case above
    // has already been checked by the time this skips.
    if (getuid() != 0 || std::system("setpriv --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no other user";
    namespace fs = std::filesystem;
    // The other user must be able to pass through the scratch folder and write in the data folder,
    // so that the save's own mode is the one thing that stops the launch.
    fs::permissions(scratch.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::all);
    const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    // The first mode shuts the other user out altogether; the second lets them read but not write.
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
        fs::permissions(save, mode);
        expectRefusal(asNobody);
        EXPECT_TRUE(ReadFile(save) == before);
    }
}

TEST(Boot, AFolderThatCannotBeWrittenToStopsTheGameBeforeItsSaveIsOpened) {
    if (getuid() != 0 || std::system("setpriv --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no other user";
    namespace fs = std::filesystem;
    const ScratchFolder scratch;
    const auto folder = scratch.path() / "data";
    const auto save = folder / "prefs.db";
    fs::create_directories(folder);
    WriteSave(save);

    // A change of many rows that has spilled into the file midway leaves a hot journal in a copy of both files, which
    // opening the save would play back into it.
    const ScratchFolder writer;
    fs::copy(save, writer.path());
    sqlite3* db = nullptr;
    sqlite3_open((writer.path() / "prefs.db").c_str(), &db);
    // Three hundred values of 200 characters are about 60,000 bytes, far more than a cache of two
    // pages holds. SQLite therefore has to write changed pages to the file before the transaction
    // is committed, and keeps the old ones in the journal.
    sqlite3_exec(db,
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO prefs SELECT 'key' || i, printf('%.200c', 'x') FROM n; "
                 "PRAGMA cache_size = 2; BEGIN; UPDATE prefs SET value = 'changed'",
                 nullptr, nullptr, nullptr);
    // The copies are taken while the transaction is still open. Closing the connection would roll
    // it back and delete the journal, which is why that comes afterwards.
    for (const char* file : {"prefs.db", "prefs.db-journal"}) {
        fs::copy(writer.path() / file, folder, fs::copy_options::overwrite_existing);
    }
    sqlite3_close(db);
    const std::optional<std::string> before = ReadFile(save), journal = ReadFile(folder / "prefs.db-journal");
    // Without a journal the comparison at the end would say nothing, so the test stops here.
    ASSERT_TRUE(journal.has_value());

    // Another user may read and write the save, but not the folder.
    fs::permissions(scratch.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // Both files are open to everyone, which leaves the folder as the only reason to refuse.
    for (const char* file : {"prefs.db", "prefs.db-journal"}) fs::permissions(folder / file, fs::perms::all);
    EXPECT_THAT(RefusedLaunch(scratch, folder, "", "setpriv --reuid=65534 --regid=65534 --clear-groups"),
                testing::MatchesRegex(fmt::format(
                    "The data folder {} cannot be written to \\([^\n]*\\): check that you may write in it\\.\n",
                    folder.string())));
    EXPECT_TRUE(ReadFile(save) == before);
    // If the save had been opened, SQLite would have played the journal back and removed it. Both
    // files being as they were shows that the folder is checked first.
    EXPECT_TRUE(ReadFile(folder / "prefs.db-journal") == journal);
}

TEST(Boot, WithNoFontOrOnlyOneWithNoLettersTheGameSaysSoAndStops) {
    const ScratchFolder scratch;
    // A configuration that looks in no folder, as on a machine with no fonts installed, and one that finds only a font
    // of music symbols.
    const auto fonts = scratch.path() / "fonts";
    std::filesystem::create_directories(fonts);
    std::filesystem::copy("/usr/share/fonts/truetype/noto/NotoMusic-Regular.ttf", fonts);
    // The first round has no dir element at all, the second has one with the music font. The cache
    // goes into the scratch folder too, so nothing known about the machine's own fonts gets in.
    for (const std::string& folders : {std::string(), fmt::format("<dir>{}</dir>", fonts.string())}) {
        WriteFile(scratch.path() / "fonts.conf",
                  fmt::format("<?xml version=\"1.0\"?><fontconfig>{}<cachedir>{}</cachedir></fontconfig>", folders,
                              (scratch.path() / "cache").string()));
        const std::string command =
            fmt::format("FONTCONFIG_FILE='{}' '{}' --data-dir '{}' </dev/null 2>'{}'",
                        (scratch.path() / "fonts.conf").string(), (ProgramFolder() / "quindle-drive").string(),
                        (scratch.path() / "save").string(), (scratch.path() / "log").string());
        EXPECT_NE(std::system(command.c_str()), 0) << folders;
        EXPECT_THAT(ReadFile(scratch.path() / "log").value_or(""),
                    testing::MatchesRegex("The game needs a font[^\n]*\\.\n"));
        // The game must stop before it creates a save.
        EXPECT_FALSE(std::filesystem::exists(scratch.path() / "save" / "prefs.db"));
    }
}

TEST(Boot, ALanguageThatNoInstalledFontWritesIsPlayedInEnglishAndTheLogSaysWhy) {
    // A machine with one Latin font, which has every letter of English but none of Japanese or Thai.
    const ScratchFolder scratch;
    const auto fonts = scratch.path() / "fonts";
    std::filesystem::create_directories(fonts);
    std::filesystem::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", fonts);
    WriteFile(scratch.path() / "fonts.conf",
              fmt::format("<?xml version=\"1.0\"?><fontconfig><dir>{}</dir><cachedir>{}</cachedir></fontconfig>",
                          fonts.string(), (scratch.path() / "cache").string()));
    // The games started below inherit this from the test's own process.
    setenv("FONTCONFIG_FILE", (scratch.path() / "fonts.conf").c_str(), 1);
    // English captions need no letter beyond those that the one font has.
    const auto expectEnglish = [](Game& game, std::string_view language) {
        const Json listing = game.Do("ui");
        for (const Json& node : listing["nodes"].items()) {
            const std::string text = node["text"].AsString();
            const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
            EXPECT_TRUE(std::ranges::all_of(text, isAscii)) << language << ": " << text;
        }
    };

    // Each case has a language and the letter that its warning must name. The plus sign is escaped
    // because the text becomes part of a regular expression.
    const struct { const char *language, *log; } cases[] = {{"ja", "U\\+3042 of 日本語"}, {"th", "U\\+0E01 of ไทย"}};
    for (const auto& each : cases) {
        Game game;
        game.SetLog(scratch.path() / "log");
        game.WriteSettings(fmt::format(R"({{"language": "{}"}})", each.language));
        game.WaitForWindow("PRELOAD");
        // Checked on the title screen and again after the boot, as the two show different
        // captions.
        expectEnglish(game, each.language);
        game.Boot();
        expectEnglish(game, each.language);
        EXPECT_EQ(game.Node("txtTapStart")["text"], Json("HOLD TO DRIVE")) << each.language;
        // The log is read only after the game has quit, when it is complete. Both cases use the
        // same log path, but the letter in the pattern keeps one case from passing on the other's
        // warning.
        game.Quit();
        EXPECT_THAT(
            ReadFile(scratch.path() / "log").value_or(""),
            testing::ContainsRegex(fmt::format(
                "\\[warning\\] No installed font has the letter {}, so the game is in English instead\n", each.log)));
    }
}

TEST(CommonWindows, AToastShowsOnceAndTheCoverSwallowsTouches) {
    Game game;
    game.Boot();
    game.Do(R"(open FLASH_TIP ["First"])");
    // Sent while the first toast is still showing, so it must be dropped and not queued: once the
    // first has gone, no toast is left.
    game.Do(R"(open FLASH_TIP ["Second"])");
    EXPECT_EQ(NextToast(game), "First");
    EXPECT_FALSE(Game::Lists(game.Wait(2.2f), "FLASH_TIP"));
    // An unknown window, a window opened without its arguments, an argument of the wrong type and
    // one argument too many. Each must come back as an error and leave the game running.
    for (const char* command : {"open NO_SUCH", "open CONFIRM", "open FLASH_TIP [1]", R"(open FLASH_TIP ["a", "b"])"}) {
        EXPECT_TRUE(game.Try(command).Has("error")) << command;
    }

    game.Do("open FULL_LOADING");
    // The tap lands on the cover and not on the caption beneath it. Had it gone through, the drive
    // would have started and the caption would be gone a second later.
    game.Do("tap txtTapStart");
    game.Wait(1);
    EXPECT_FALSE(game.Node("txtTapStart").IsNull());
}

}  // namespace
}  // namespace quindle
