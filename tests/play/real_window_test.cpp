// The program that players start, in a window on a display of its own, played with the mouse. It runs on the real
// clock, so every step waits for its effect and none counts on the machine's speed.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <thread>

#include "engine/assets/files.h"
#include "engine/storage/prefs_database.h"
#include "play/game.h"

namespace quindle {
namespace {

using namespace std::chrono_literals;
using testing::MatchesRegex;

// The window fills the display, so the pointer's coordinates are the picture's.
constexpr const char* kSize = "180x320";
constexpr const char* kThumb = "167 160";
// "Skip to the next level" on the settle window.
constexpr const char* kSkipToNext = "90 276";
constexpr const char* kRestart = "163 18";
constexpr const char* kRevive = "118 72";
// "Collect" on the video that pays a reward; it takes touches only once the video has run to its end.
constexpr const char* kCollect = "90 291";
constexpr const char* kTryAgain = "90 200";
// Below the garage's close button, which opens over it.
constexpr const char* kGarage = "155 45";
constexpr const char* kNextBus = "165 133";
constexpr const char* kLastBus = "15 133";
// "In use", or "Drive it" for another bus of one's own.
constexpr int kUseBusX = 60, kUseBusY = 235;
const std::string kUseBus = fmt::format("{} {}", kUseBusX, kUseBusY);

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds pause = 50ms) {
    for (const auto end = std::chrono::steady_clock::now() + 300s; !condition(); std::this_thread::sleep_for(pause)) {
        if (std::chrono::steady_clock::now() > end) return false;
    }
    return true;
}

// A shell command that does not outlive the test.
class Process {
public:
    explicit Process(const std::string& command) : _id(fork()) {
        Require(_id >= 0, "no process");
        if (_id > 0) return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    Process(const Process&) = delete;
    ~Process() { Stop(); }

    // Both answer the exit code, or -1 after a crash.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Stop() { return _id > 0 && kill(_id, SIGTERM) == 0 ? Wait() : -1; }

    // The first line of one of the kernel's files about it.
    std::string Probe(std::string_view name) const {
        std::string line;
        std::getline(std::ifstream(fmt::format("/proc/{}/{}", _id, name)), line);
        return line;
    }

private:
    pid_t _id;
};

struct Rgb {
    int r, g, b;
};

class RealWindow : public testing::Test {
protected:
    // The display may be larger than the game's window, to hold what is shown beside it.
    explicit RealWindow(std::string_view screen = kSize) : _screen(screen) {}

    void SetUp() override {
        // The server keeps its picture in a file, where a pixel can be read as the player sees it.
        _server.emplace(
            fmt::format("Xvfb -displayfd 1 -noreset -nolisten tcp -fbdir '{}' -screen 0 {}x24 >'{}' 2>/dev/null",
                        Path(""), _screen, Path("display")));
        ASSERT_TRUE(Eventually([this] { return Read("display").ends_with('\n'); })) << "Xvfb did not start";
        setenv("DISPLAY", fmt::format(":{}", std::stoi(Read("display"))).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        // Here nobody is asked for consent.
        WriteFile(Path("settings.json"), R"({"language": "en", "country": "US"})");
    }

    std::string Path(std::string_view name) const { return _folder.path() / name; }
    std::string Read(std::string_view name) const { return ReadFile(Path(name)).value_or(""); }
    bool HasReported(std::string_view event) const {
        return Read("events.jsonl").find(fmt::format("\"{}\"", event)) != std::string::npos;
    }
    int Reports(std::string_view event) const {
        const std::string all = Read("events.jsonl"), name = fmt::format("\"name\":\"{}\"", event);
        int count = 0;
        for (size_t at = all.find(name); at != std::string::npos; at = all.find(name, at + 1)) ++count;
        return count;
    }
    // Its first report, or nothing.
    std::string Report(std::string_view event) const {
        std::istringstream lines(Read("events.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            if (line.find(fmt::format("\"name\":\"{}\"", event)) != std::string::npos) return line;
        }
        return "";
    }

    // The picture on the display, which the server keeps in XWD form: 32 bits a pixel, blue first.
    Rgb Pixel(int x, int y) const {
        const std::string picture = Read("Xvfb_screen0");
        const auto field = [&picture](int index) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(picture.data()) + 4 * index;
            return bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
        };
        Require(picture.size() > 100 && field(11) == 32, "the display's picture cannot be read");
        const size_t at = field(0) + 12 * field(19) + y * field(12) + 4 * x;
        Require(at + 3 <= picture.size(), "the display is smaller than the window");
        const auto channel = [&](int offset) { return static_cast<unsigned char>(picture[at + offset]); };
        return {channel(2), channel(1), channel(0)};
    }
    // How far the little bus on the run's progress bar has come, as the column of its nose.
    int BarProgress() const {
        constexpr int kRow = 18, kBarStart = 57, kFlag = 128;
        int nose = 0;
        for (int x = kBarStart; x < kFlag; ++x) {
            const Rgb colour = Pixel(x, kRow);
            if (colour.r > 200 && colour.g > 100 && colour.b < 120) nose = x;
        }
        return nose;
    }

    // Holds through the first level's stations and lets go over the bay, where the bus comes down in the water.
    void Ditch() {
        // The bar's column for the middle of the bay: a release two seconds either side still ends there.
        constexpr int kOverTheBay = 113;
        Mouse("mousedown");
        ASSERT_TRUE(Eventually([this] { return BarProgress() >= kOverTheBay; }, 20ms)) << Read("log");
        Mouse("mouseup");
        ASSERT_TRUE(Eventually([this] { return HasReported("traffic_accident"); })) << Read("events.jsonl");
    }

    // The environment may end in a program that runs the game, such as setpriv.
    std::string GameCommand(std::string_view environment = "", const std::filesystem::path& folder = ProgramFolder(),
                            std::string_view dataFolder = "") const {
        return fmt::format("env {} '{}' --size {} --data-dir '{}' 2>'{}'", environment, (folder / "quindle").string(),
                           kSize, dataFolder.empty() ? Path("") : dataFolder, Path("log"));
    }

    struct MessageBox {
        std::string window;
        int width;
    };
    // The refusal's box, which the display lists with the game's title and, unlike the game's window, no class.
    std::optional<MessageBox> FindMessageBox() const {
        Require(Process(fmt::format("xwininfo -root -children >'{}'", Path("windows"))).Wait() == 0, "no xwininfo");
        const std::string windows = Read("windows");
        std::smatch box;
        if (!std::regex_search(windows, box, std::regex(R"((0x[0-9a-f]+) "Bus Quindle": \(\)\s+(\d+)x)"))) return {};
        return MessageBox{box[1].str(), std::stoi(box[2].str())};
    }

    // Waits for the refusal, in a box no wider than the screen unless it has no display to show one on, and closes it.
    void ExpectRefusal(const std::string& command, std::string_view missing, bool isBoxed = true,
                       int screenWidth = kNarrowestScreen) const {
        Process game(command);
        // The box waits for its button, or Return.
        if (isBoxed) {
            std::optional<MessageBox> box;
            ASSERT_TRUE(Eventually([&] { return (box = FindMessageBox()).has_value(); })) << command << Read("log");
            EXPECT_LE(box->width, screenWidth) << command;
            Process(fmt::format("xdotool key --window {} Return 2>/dev/null", box->window)).Wait();
        }
        EXPECT_EQ(game.Wait(), 1) << command;
        EXPECT_THAT(Read("log"), MatchesRegex(fmt::format("The [^\n]*{}[^\n]*\\.\n", missing)));
    }

    static void Mouse(std::string_view action, std::string_view at = kThumb) {
        Require(Process(fmt::format("xdotool mousemove {} {} 1", at, action)).Wait() == 0, "xdotool failed");
    }
    // Clicks there until the click has had its effect: a button may take touches only some time after it shows.
    static bool ClickUntil(std::string_view at, const std::function<bool()>& effect) {
        return Eventually(
            [&] {
                Mouse("click", at);
                return effect();
            },
            500ms);
    }

    // The narrowest screen a player is likely to have; the box may be wider than this test's display.
    static constexpr int kNarrowestScreen = 1280;

private:
    std::string _screen;
    ScratchFolder _folder;
    std::optional<Process> _server;
};

// A laptop's small screen, where the refusal's box can be seen whole.
class RealWindowOnASmallScreen : public RealWindow {
protected:
    static constexpr int kScreenWidth = 1024;

    RealWindowOnASmallScreen() : RealWindow(fmt::format("{}x768", kScreenWidth)) {}
};

TEST_F(RealWindow, TheFirstLevelIsWonAndTheNextBegunWithTheMouseAndSavedOnClosing) {
    Process game(GameCommand());
    ASSERT_TRUE(Eventually([&] { return HasReported("zenk_first_login"); })) << Read("log");
    // Holding wins this level. The hold that starts it must not be let go of, however late the news of it comes.
    Mouse("mousedown");
    ASSERT_TRUE(Eventually([&] { return HasReported("game_end"); })) << Read("log");
    Mouse("mouseup");

    // The way on shows only after a pause, and the touch that starts the next level may land on the same spot.
    const auto nextLevelStarted = [this] {
        return Read("events.jsonl").find(R"("game_start","params":{"game_stage":2)") != std::string::npos;
    };
    ASSERT_TRUE(Eventually(
        [&] {
            Mouse("click", kSkipToNext);
            return nextLevelStarted();
        },
        500ms))
        << Read("events.jsonl");

    // Not every kernel tells what a process waits for.
    const auto sleepsBetweenFrames = [&game] {
        const std::string waitingIn = game.Probe("wchan");
        return waitingIn.empty() || waitingIn.find("nanosleep") != std::string::npos;
    };
    EXPECT_TRUE(Eventually(sleepsBetweenFrames, 3ms));

    EXPECT_EQ(game.Stop(), 0);
    EXPECT_EQ(PrefsDatabase(Path("prefs.db")).ReadAll()["cur_lv"], PrefValue(int64_t{2})) << Read("events.jsonl");
    EXPECT_THAT(Read("log"), MatchesRegex("(\\[(info|warning)\\] [^\n]*\n)*"));
}

TEST_F(RealWindow, AWreckIsRebornAndAReviveVideoWatchedToTheEndBringsItsRidersToTheSettle) {
    Process game(GameCommand());
    ASSERT_TRUE(Eventually([&] { return HasReported("zenk_first_login"); })) << Read("log");
    Ditch();
    // The offer shows when the bus stands at its rebirth point.
    ASSERT_TRUE(ClickUntil(kRevive, [&] { return HasReported("ad_showed"); })) << Read("events.jsonl");
    EXPECT_THAT(Report("ad_showed"), testing::HasSubstr(R"("scene":"scn_video_recover")"));
    ASSERT_TRUE(ClickUntil(kCollect, [&] { return HasReported("ad_close"); })) << Read("events.jsonl");

    // Nobody would be aboard at the gate without the revive, and the level would fail.
    Mouse("mousedown");
    ASSERT_TRUE(Eventually([&] { return HasReported("game_end"); })) << Read("events.jsonl");
    Mouse("mouseup");
    EXPECT_THAT(Report("game_end"), testing::HasSubstr(R"("fail":0)"));
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_EQ(PrefsDatabase(Path("prefs.db")).ReadAll()["cur_lv"], PrefValue(int64_t{2}));
}

TEST_F(RealWindow, ABusFromTheGarageRestartsAndArrivingWithNobodyAboardFailsUntilTriedAgain) {
    PrefsDatabase(Path("prefs.db")).Write({{"bus_buy_info", int64_t{0b11}}}, {"bus_buy_info"});
    Process game(GameCommand());
    ASSERT_TRUE(Eventually([&] { return HasReported("zenk_first_login"); })) << Read("log");

    // The garage fades in and out, taking no touches meanwhile, and tells of itself only in the picture. Its button
    // slides in after the launch, and a touch that misses it starts the run. The loading screen's sky has the
    // button's blue, but not the run's empty progress bar.
    const auto showsGarageButton = [this] {
        const Rgb face = Pixel(149, 53), bar = Pixel(120, 18);
        return face.r < 120 && face.b > 230 && bar.r < 60 && bar.g < 70 && bar.b > 80 && bar.b < 110;
    };
    const auto showsInUse = [this] {
        const Rgb blue = Pixel(kUseBusX, kUseBusY);
        return blue.r < 130 && blue.b > 200;
    };
    const auto showsDriveIt = [this] {
        const Rgb green = Pixel(kUseBusX, kUseBusY);
        return green.r < 150 && green.g > 180 && green.b < 120;
    };
    const auto showsGarage = [this] {
        const Rgb close = Pixel(159, 60);
        return close.r > 200 && close.g < 130 && close.b < 120;
    };
    // The picture may lag behind the clicks, so each looks at it afresh; a bus too far is stepped back from.
    bool used = false;
    ASSERT_TRUE(Eventually(
        [&] {
            if (showsDriveIt()) {
                Mouse("click", kUseBus);
                used = true;
            } else if (showsGarage()) {
                Mouse("click", showsInUse() ? kNextBus : kLastBus);
            } else if (used) {
                return true;
            } else if (showsGarageButton()) {
                Mouse("click", kGarage);
            }
            return false;
        },
        1500ms));
    // Once the garage has gone, a touch starts the run.
    ASSERT_TRUE(ClickUntil(kThumb, [&] { return HasReported("game_start"); })) << Read("events.jsonl");
    ASSERT_TRUE(ClickUntil(kRestart, [&] { return HasReported("RESTART_BUS"); })) << Read("events.jsonl");

    Ditch();
    EXPECT_EQ(Reports("game_start"), 2);
    // No revive: the offer goes away while the finger drives the reborn bus to the gate.
    Mouse("mousedown");
    ASSERT_TRUE(Eventually([&] { return HasReported("game_end"); })) << Read("events.jsonl");
    Mouse("mouseup");
    EXPECT_THAT(Report("game_end"), testing::HasSubstr(R"("fail":1)"));
    // Once the fail window has gone, the same click starts the level again.
    ASSERT_TRUE(ClickUntil(kTryAgain, [&] { return Reports("game_start") == 3; })) << Read("events.jsonl");
    EXPECT_EQ(Reports("game_end"), 1);

    EXPECT_EQ(game.Stop(), 0);
    PrefTable save = PrefsDatabase(Path("prefs.db")).ReadAll();
    EXPECT_EQ(save["bus_using"], PrefValue(int64_t{1}));
    EXPECT_NE(save["cur_lv"], PrefValue(int64_t{2}));
    EXPECT_THAT(Read("log"), MatchesRegex("(\\[(info|warning)\\] [^\n]*\n)*"));
}

TEST_F(RealWindow, WhatIsMissingIsSaidInOneSentenceAlsoInABoxThatFitsTheScreen) {
    ExpectRefusal(GameCommand("-u DISPLAY XDG_RUNTIME_DIR=/nowhere"), "display", false);
    const std::string mesa = "__GLX_VENDOR_LIBRARY_NAME=mesa ";
    ExpectRefusal(GameCommand(mesa + "MESA_GLES_VERSION_OVERRIDE=2.0"), "OpenGL ES 3");
    // Here the graphics library itself ends the process, so only the sentence is left to say.
    ExpectRefusal(GameCommand(mesa + "LIBGL_DRIVERS_PATH=/nowhere"), "OpenGL ES 3", false);
    WriteFile(Path("fonts.conf"), "<?xml version=\"1.0\"?><fontconfig></fontconfig>");
    ExpectRefusal(GameCommand(fmt::format("FONTCONFIG_FILE='{}'", Path("fonts.conf"))), "font");
    ExpectRefusal(GameCommand() + " --scene Nowhere", "scene");

    // A save in a home folder makes a sentence wider than the screen.
    const auto save = std::filesystem::path(Path("home/a-player/.local/share/BusQuindle/prefs.db"));
    std::filesystem::create_directories(save / "inside");
    ExpectRefusal(GameCommand("", ProgramFolder(), save.parent_path().string()), save.string());
    // A folder that another user may not write to.
    if (getuid() == 0 && std::system("setpriv --version >/dev/null 2>&1") == 0) {
        namespace fs = std::filesystem;
        fs::create_directory(Path("locked"));
        fs::permissions(Path(""), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(Path("locked"), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        ExpectRefusal(
            GameCommand("setpriv --reuid=65534 --regid=65534 --clear-groups", ProgramFolder(), Path("locked")),
            Path("locked"));
    }

    // The game's own folder, with no content and then with every bus's pack cut short.
    std::filesystem::copy(ProgramFolder() / "quindle", Path("quindle"));
    ExpectRefusal(GameCommand("", Path("")), "content");
    std::filesystem::copy(ProgramFolder() / "assets", Path("assets"), std::filesystem::copy_options::recursive);
    for (const auto& pack : std::filesystem::directory_iterator(Path("assets/EmbedAssets"))) {
        if (pack.path().filename().string().starts_with("bus_")) std::filesystem::resize_file(pack.path(), 100);
    }
    ExpectRefusal(GameCommand("", Path("")), "every pack of a bus");
}

TEST_F(RealWindowOnASmallScreen, ASaveInAFolderNamedInJapaneseIsSaidInABoxThatFitsTheScreen) {
    // Each of these letters is drawn twice as wide as a Latin one, or more, and 72 of them do not fit.
    const auto save = std::filesystem::path(Path(
        "ホーム/山田太郎/ゲームの保存データを置いておくためにプレイヤーが自分で作ったとても長い名前のフォルダですので"
        "開けないときはここを見てください/prefs.db"));
    std::filesystem::create_directories(save / "inside");
    ExpectRefusal(GameCommand("", ProgramFolder(), save.parent_path().string()), save.string(), true, kScreenWidth);
}

}  // namespace
}  // namespace quindle
