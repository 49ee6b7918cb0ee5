// The program that players start, in a window on a display of its own, played with the mouse. It runs on the real
// clock, so every step waits for its effect and none counts on the machine's speed.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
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

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        _server.emplace(fmt::format("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 {}x24 >'{}' 2>/dev/null", kSize,
                                    Path("display")));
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

    std::string GameCommand(std::string_view environment = "", const std::filesystem::path& folder = ProgramFolder()) {
        return fmt::format("env {} '{}' --size {} --data-dir '{}' 2>'{}'", environment, (folder / "quindle").string(),
                           kSize, Path(""), Path("log"));
    }

    static void Mouse(std::string_view action, std::string_view at = kThumb) {
        Require(Process(fmt::format("xdotool mousemove {} {} 1", at, action)).Wait() == 0, "xdotool failed");
    }

private:
    ScratchFolder _folder;
    std::optional<Process> _server;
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

TEST_F(RealWindow, WhatIsMissingIsSaidInOneSentence) {
    const auto expectRefusal = [this](const std::string& command, std::string_view missing) {
        EXPECT_EQ(Process(command).Wait(), 1) << command;
        EXPECT_THAT(Read("log"), MatchesRegex(fmt::format("The game[^\n]*{}[^\n]*\\.\n", missing)));
    };
    expectRefusal(GameCommand("-u DISPLAY XDG_RUNTIME_DIR=/nowhere"), "display");
    const std::string mesa = "__GLX_VENDOR_LIBRARY_NAME=mesa ";
    expectRefusal(GameCommand(mesa + "MESA_GLES_VERSION_OVERRIDE=2.0"), "OpenGL ES 3");
    expectRefusal(GameCommand(mesa + "LIBGL_DRIVERS_PATH=/nowhere"), "OpenGL ES 3");
    std::filesystem::copy(ProgramFolder() / "quindle", Path("quindle"));
    expectRefusal(GameCommand("", Path("")), "content");
    expectRefusal(GameCommand() + " --scene Nowhere", "scene");
}

}  // namespace
}  // namespace quindle
