// The main of every test program. One selected test runs here, in this process, as ctest and a debugger want. With
// more, each runs in a child process of its own, several at a time: so every test starts as a launch of the game
// does, whatever ran before it, and the game needs no way to put its static state back.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/files.h"
#include "engine/core/time.h"
#include "support/test_world.h"

extern char** environ;

namespace quindle {
namespace {

using Clock = std::chrono::steady_clock;
using Arguments = std::vector<std::string>;

// gtest's seeds go from 1 to this.
constexpr int kMostSeed = 99999;

// How many children run at once; QUINDLE_TEST_JOBS sets it.
int JobCount() {
    if (const char* jobs = std::getenv("QUINDLE_TEST_JOBS")) return std::max(1, std::atoi(jobs));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// A filter with no pattern, list or negative part names one test at most.
bool NamesOneTestAtMost(const std::string& filter) {
    return filter.find_first_of("*?:-") == std::string::npos;
}

// Runs this program again with these arguments, its standard output and error going to `output`.
pid_t Start(const Arguments& arguments, FILE* output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(output), STDERR_FILENO);
    pid_t pid = 0;
    const int failure = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) throw std::runtime_error(fmt::format("cannot start a test: {}", std::strerror(failure)));
    return pid;
}

// An unnamed file for a child's output, which the other children do not inherit.
FILE* OutputFile() {
    FILE* file = std::tmpfile();
    if (!file)
        throw std::runtime_error(fmt::format("cannot make a file for a test's output: {}", std::strerror(errno)));
    fcntl(fileno(file), F_SETFD, FD_CLOEXEC);
    return file;
}

int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

std::string ReadAll(FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, count);
    return text;
}

bool IsDisabled(const std::string& test) {
    return test.starts_with("DISABLED_") || test.find(".DISABLED_") != std::string::npos ||
           test.find("/DISABLED_") != std::string::npos;
}

// The full names of the tests that the filter selects, in the order of the program, from a child's list of them.
std::vector<std::string> SelectedTests(Arguments arguments) {
    // Without a report: a list would be written as one.
    arguments.insert(arguments.end(), {"--gtest_list_tests", "--gtest_output="});
    FILE* output = OutputFile();
    const int status = Wait(Start(arguments, output));
    const std::string list = ReadAll(output);
    std::fclose(output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("cannot list the tests:\n" + list);

    // "Suite." lines, each followed by its "  Test" lines; either may end in a comment on its parameter.
    std::vector<std::string> tests;
    std::string suite;
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("  ")) {
            std::string test = suite + line.substr(2, line.find(' ', 2) - 2);
            if (!IsDisabled(test) || GTEST_FLAG_GET(also_run_disabled_tests)) tests.push_back(std::move(test));
        } else if (!line.empty()) {
            suite = line.substr(0, line.find('.') + 1);
        }
    }
    return tests;
}

// A report of its own for each child: in the folder asked for, or beside the file asked for, named for the test.
std::string ReportFor(const std::string& output, std::string test) {
    std::ranges::replace(test, '/', '_');
    const size_t colon = output.find(':');
    const std::string kind = output.substr(0, colon);
    const std::string path = colon == std::string::npos ? "" : output.substr(colon + 1);
    if (path.empty() || path.ends_with('/')) return fmt::format("{}:{}{}.{}", kind, path, test, kind);
    const std::filesystem::path file(path);
    return fmt::format("{}:{}", kind,
                       (file.parent_path() / file.stem()).string() + "." + test + file.extension().string());
}

struct Child {
    std::string test;
    FILE* output;
    Clock::time_point began;
};

// Runs the tests, each in a child, and says how they went. Returns the number that failed or crashed.
int RunEach(const Arguments& arguments, std::deque<std::string> waiting) {
    const int jobs = JobCount();
    std::map<pid_t, Child> running;
    std::vector<std::string> failures;
    int passed = 0;
    while (!waiting.empty() || !running.empty()) {
        const bool stopping = GTEST_FLAG_GET(fail_fast) && !failures.empty();
        while (std::ssize(running) < jobs && !waiting.empty() && !stopping) {
            Arguments child = arguments;
            // Later flags win: the child runs its one test once, here and now.
            child.push_back("--gtest_filter=" + waiting.front());
            child.push_back("--gtest_repeat=1");
            child.push_back("--gtest_shuffle=0");
            if (!GTEST_FLAG_GET(output).empty())
                child.push_back("--gtest_output=" + ReportFor(GTEST_FLAG_GET(output), waiting.front()));
            FILE* output = OutputFile();
            running.emplace(Start(child, output), Child{waiting.front(), output, Clock::now()});
            waiting.pop_front();
        }
        if (running.empty()) break;

        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0 && errno == EINTR) continue;
        if (pid < 0) throw std::runtime_error(fmt::format("cannot wait for the tests: {}", std::strerror(errno)));
        Child done = std::move(running.extract(pid).mapped());
        const std::string output = ReadAll(done.output);
        std::fclose(done.output);
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - done.began);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            ++passed;
            if (!GTEST_FLAG_GET(brief)) fmt::print("[       OK ] {} ({} ms)\n", done.test, milliseconds.count());
        } else {
            const std::string how = WIFSIGNALED(status) ? fmt::format("crashed: {}", strsignal(WTERMSIG(status)))
                                                        : fmt::format("exit status {}", WEXITSTATUS(status));
            fmt::print("{}[  FAILED  ] {} ({})\n\n", output, done.test, how);
            failures.push_back(fmt::format("{} ({})", done.test, how));
        }
        std::fflush(stdout);
    }

    for (const std::string& failure : failures) fmt::print("[  FAILED  ] {}\n", failure);
    if (waiting.size()) fmt::print("{} not run after the first failure\n", waiting.size());
    fmt::print("{} passed, {} failed\n", passed, failures.size());
    return static_cast<int>(failures.size());
}

// The next seed after this one, as gtest takes it for each repetition.
int NextSeed(int seed) {
    return seed % kMostSeed + 1;
}

// Every repetition in one queue, each shuffled with a seed of its own. A negative count repeats until a test fails.
int RunInChildren(const Arguments& arguments, const std::vector<std::string>& selected) {
    int seed = GTEST_FLAG_GET(random_seed);
    if (seed == 0) seed = NextSeed(static_cast<int>(Clock::now().time_since_epoch().count() % kMostSeed));
    if (GTEST_FLAG_GET(shuffle)) fmt::print("Shuffled with --gtest_random_seed={}\n", seed);
    const bool forever = GTEST_FLAG_GET(repeat) < 0;
    int failed = 0;
    do {
        std::deque<std::string> queue;
        for (int round = 0; round < (forever ? 1 : GTEST_FLAG_GET(repeat)); ++round) {
            std::vector<std::string> order = selected;
            if (GTEST_FLAG_GET(shuffle)) std::shuffle(order.begin(), order.end(), std::mt19937(seed));
            seed = NextSeed(seed);
            queue.insert(queue.end(), order.begin(), order.end());
        }
        fmt::print("Running {} test{}, each in a process of its own, {} at a time\n", queue.size(),
                   queue.size() == 1 ? "" : "s", JobCount());
        std::fflush(stdout);
        failed = RunEach(arguments, queue);
    } while (forever && !failed);
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

int RunHere() {
    constexpr double kNoonOnNewYear2026 = 1767268800;
    Time::UseVirtualClock(kNoonOnNewYear2026);
    if (std::filesystem::exists(ProgramFolder() / "assets")) Assets::Open(ProgramFolder() / "assets");
    const int result = RUN_ALL_TESTS();
    // Also a child whose test was not found.
    if (result == 0 && !GTEST_FLAG_GET(list_tests) && ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        fmt::print(stderr, "No test matches {}\n", GTEST_FLAG_GET(filter));
        return EXIT_FAILURE;
    }
    return result;
}

int Run(const Arguments& arguments) {
    const bool once = GTEST_FLAG_GET(repeat) == 1;
    if (GTEST_FLAG_GET(list_tests) || (once && NamesOneTestAtMost(GTEST_FLAG_GET(filter)))) return RunHere();
    const std::vector<std::string> selected = SelectedTests(arguments);
    return once && selected.size() <= 1 ? RunHere() : RunInChildren(arguments, selected);
}

}  // namespace
}  // namespace quindle

int main(int argc, char** argv) {
    const quindle::Arguments arguments(argv, argv + argc);
    ::testing::InitGoogleMock(&argc, argv);
    try {
        return quindle::Run(arguments);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
