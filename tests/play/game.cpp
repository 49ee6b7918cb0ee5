/*
 * Runs the driver as a child process and talks to it through two pipes, one command line out and
 * one answer line back. Commands go through Start, which launches the driver when none is running;
 * Try then reads the answer, and Checked turns an "error" in it into an exception. Waiting means
 * asking for steps, so it is counted in frames, not real time. Kill clears the process id, so the
 * next command launches again.
 */
#include "play/game.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/assets/files.h"

namespace quindle {

void Game::WriteSettings(std::string_view json) const {
    WriteFile(folder() / "settings.json", json);
}

void Game::Launch() {
    std::signal(SIGPIPE, SIG_IGN);
    int toGame[2], fromGame[2];
    // Close-on-exec keeps the child from inheriting the test's own pipe ends; the copies that dup2
    // makes below stay open in it.
    Require(pipe2(toGame, O_CLOEXEC) == 0 && pipe2(fromGame, O_CLOEXEC) == 0, "no pipes");

    std::vector<std::string> words{ProgramFolder() / "quindle-drive", "--data-dir", folder()};
    words.insert(words.end(), _options.begin(), _options.end());
    std::vector<char*> argv;
    // These pointers go into the strings, so the words must be complete before this and stay put
    // until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
    if (!_log.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    const int failure = posix_spawn(&_process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the test held its own copy of the driver's output end, Try would never read EOF after
    // the driver died, but hang.
    close(toGame[0]);
    close(fromGame[1]);
    Require(failure == 0, "the driver does not start");
    _commands = fdopen(toGame[1], "w");
    _answers = fdopen(fromGame[0], "r");
}

void Game::Start(const std::string& command) {
    if (_process == 0) Launch();
    std::fprintf(_commands, "%s\n", command.c_str());
    std::fflush(_commands);
}

Json Game::Try(const std::string& command) {
    Start(command);
    std::string answer;
    for (int letter; (letter = getc_unlocked(_answers)) != '\n'; answer += static_cast<char>(letter)) {
        if (letter == EOF) throw ContentError("the game died in \"{}\"", command);
    }
    return Json::Parse(answer);
}

Json Game::Checked(const std::string& command) {
    Json answer = Try(command);
    if (answer.Has("error")) throw ContentError("{}: {}", command, answer["error"].AsString());
    return answer;
}

Json Game::Wait(float seconds) {
    return Do("step {}", std::lround(seconds / Time::kDefaultDelta));
}

Json Game::WaitUntil(const std::function<bool(const Json&)>& condition, float seconds) {
    Json state = State();
    // The condition is tried before the first step, so one that already holds costs no frame.
    for (int frames = 0; !condition(state); ++frames) {
        if (frames * Time::kDefaultDelta > seconds) throw ContentError("waited in vain: {}", state.Dump());
        state = Do("step 1");
    }
    return state;
}

bool Game::Lists(const Json& state, std::string_view window) {
    return std::ranges::count(state["windows"].items(), Json(window)) > 0;
}

Json Game::WaitForWindow(std::string_view window, float seconds) {
    return At(window, [&] { return WaitUntil([window](const Json& state) { return Lists(state, window); }, seconds); });
}

Json Game::Boot() {
    return WaitUntil([](const Json& state) {
        return Lists(state, "MAIN") && !Lists(state, "PRELOAD") && !Lists(state, "FULL_LOADING");
    });
}

Json Game::Node(std::string_view pathEnd) {
    const Json listing = Do("ui");
    Json topmost;
    for (const Json& node : listing["nodes"].items()) {
        // The added slashes make the match start at a whole name: "btnPark" finds "SETTLE/btnPark"
        // but not "xbtnPark". The last match wins.
        if (("/" + node["path"].AsString()).ends_with(fmt::format("/{}", pathEnd))) topmost = node;
    }
    return topmost;
}

void Game::Quit() {
    Do("quit");
    Kill();
}

void Game::Kill() {
    if (_process == 0) return;
    kill(_process, SIGKILL);
    // Zeroing the id makes a second Kill, such as the destructor's, return at once.
    waitpid(std::exchange(_process, 0), nullptr, 0);
    std::fclose(_commands);
    std::fclose(_answers);
}

}  // namespace quindle
