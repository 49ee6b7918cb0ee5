// The runner that is every test program's main, run as a developer runs a program whole, on a fixture whose tests
// end in each way a test can (tests/support/runner_fixture.cpp).
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>

#include "engine/assets/files.h"
#include "support/test_world.h"

extern char** environ;

namespace quindle {
namespace {

using testing::HasSubstr;
using Environment = std::vector<std::string>;

// How the fixture's parent leaves things for it, as a parent may.
enum class Start {
    Plain,
    // With a child that has already ended, and not been waited for.
    WithAnEndedChild,
    // With a child that ends a second after it starts.
    WithAChildEndingSoon,
    // Ignoring SIGCHLD, which an executed program keeps.
    IgnoringSIGCHLD,
};

// Runs in the fixture's process before it executes the fixture program.
void Prepare(Start start) {
    switch (start) {
        case Start::Plain:
            break;
        case Start::WithAnEndedChild:
            if (const pid_t child = fork(); child == 0) {
                _exit(EXIT_SUCCESS);
            } else {
                siginfo_t info;
                waitid(P_PID, child, &info, WEXITED | WNOWAIT);
            }
            break;
        case Start::WithAChildEndingSoon:
            if (fork() == 0) {
                const timespec second{1, 0};
                nanosleep(&second, nullptr);
                _exit(EXIT_SUCCESS);
            }
            break;
        case Start::IgnoringSIGCHLD:
            std::signal(SIGCHLD, SIG_IGN);
            break;
    }
}

// The fixture program, started as a runner of its own: what would mark it as a runner's child is left out of its
// environment, and the settings come first, so that they win.
class Fixture {
public:
    Fixture(const std::vector<std::string>& arguments, const Environment& settings, Start start = Start::Plain) {
        std::vector<std::string> words{(ProgramFolder() / "runner_fixture").string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        Environment environment = settings;
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view entry(*variable);
            if (!entry.starts_with("QUINDLE_TEST_CHILD=") && !entry.starts_with("TEST_PREMATURE_EXIT_FILE=") &&
                !entry.starts_with("QUINDLE_TEST_OUTCOME_FILE="))
                environment.emplace_back(entry);
        }
        std::vector<char*> argv, envp;
        for (std::string& word : words) argv.push_back(word.data());
        for (std::string& variable : environment) envp.push_back(variable.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        const std::string output = _output.path() / "output";

        _pid = fork();
        Require(_pid >= 0, "no process");
        if (_pid > 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // As a developer's shell starts it, whatever started these tests.
        for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        Prepare(start);
        execve(argv[0], argv.data(), envp.data());
        _exit(EXIT_FAILURE);
    }
    Fixture(const Fixture&) = delete;
    ~Fixture() {
        if (_pid > 0 && kill(_pid, SIGKILL) == 0) Wait();
    }

    pid_t pid() const { return _pid; }
    // Its status, as waitpid gives it.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(_pid, 0), &status, 0);
        return status;
    }
    std::string Output() const { return ReadFile(_output.path() / "output").value_or(""); }

private:
    ScratchFolder _output;
    pid_t _pid = 0;
};

bool Passed(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Ending {
    const char* name;
    const char* filter;
    Environment settings;
    // Parts of the runner's output.
    std::vector<std::string> said;
    bool passes;
};

const Ending kEndings[] = {
    {"ExitWithStatus0Halfway",
     "Fixture.Passes:Fixture.ExitsHalfway",
     {},
     {"[  FAILED  ] Fixture.ExitsHalfway (ended during the test with status 0)", "1 passed, 1 failed, 0 skipped"},
     false},
    {"Skip",
     "Fixture.Passes:Fixture.Skips",
     {},
     {"[  SKIPPED ] Fixture.Skips (", "1 passed, 0 failed, 1 skipped"},
     true},
    {"Fail",
     "Fixture.Passes:Fixture.Fails",
     {},
     {"[  FAILED  ] Fixture.Fails (exit status 1)", "1 passed, 1 failed, 0 skipped"},
     false},
    {"Crash",
     "Fixture.Passes:Fixture.Crashes",
     {},
     {"[  FAILED  ] Fixture.Crashes (crashed: Aborted)", "1 passed, 1 failed, 0 skipped"},
     false},
    // What a process that the test started says of the test is not the test's outcome.
    {"PassWhileACopySkips",
     "Fixture.Passes:Fixture.PassesWhileACopySkips",
     {},
     {"[       OK ] Fixture.PassesWhileACopySkips (", "2 passed, 0 failed, 0 skipped"},
     true},
    {"HangPastTheTimeout",
     "Fixture.Passes:Fixture.Hangs",
     {"QUINDLE_TEST_TIMEOUT=5"},
     {"[  FAILED  ] Fixture.Hangs (timed out after 5 s)", "1 passed, 1 failed, 0 skipped"},
     false},
    // Nothing in a stopped group goes on by itself: the test is ended at once, long before its timeout.
    {"StopItsGroup",
     "Fixture.Passes:Fixture.StopsItsGroup",
     {"QUINDLE_TEST_TIMEOUT=600"},
     {"[  FAILED  ] Fixture.StopsItsGroup (stopped: Stopped (signal))", "1 passed, 1 failed, 0 skipped"},
     false},
    // A runner's child runs what it is given in place, and starts no children of its own.
    {"RunAsAChild",
     "Fixture.Passes:Fixture.Skips",
     {"QUINDLE_TEST_CHILD=1"},
     {"[==========] 2 tests from 1 test suite ran."},
     true},
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class RunnerEnding : public testing::TestWithParam<Ending> {};

TEST_P(RunnerEnding, IsCountedAsItWas) {
    const Ending& ending = GetParam();
    Fixture fixture({fmt::format("--gtest_filter={}", ending.filter)}, ending.settings);
    const int status = fixture.Wait();
    const std::string output = fixture.Output();
    for (const std::string& said : ending.said) EXPECT_THAT(output, HasSubstr(said));
    EXPECT_EQ(Passed(status), ending.passes) << output;
}

INSTANTIATE_TEST_SUITE_P(Runner, RunnerEnding, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

// The process ids that the hanging tests wrote, once there are this many, or as many as there are by then.
std::vector<pid_t> AwaitHangingTests(const std::filesystem::path& folder, size_t count) {
    std::vector<pid_t> tests;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         tests.size() < count && std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        tests.clear();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            tests.push_back(std::stoi(entry.path().filename().string()));
    }
    return tests;
}

// Whether the process runs, or is stopped; not once it has ended, waited for or not.
bool IsThere(pid_t pid) {
    // Read as a stream: the kernel gives the file no size.
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    std::string stat;
    if (!std::getline(file, stat)) return false;
    // The state follows the name, which is in parentheses and may hold any character.
    const size_t name = stat.rfind(')');
    return name != std::string::npos && stat.compare(name, 4, ") Z ") != 0;
}

class RunnerStopped : public testing::TestWithParam<int> {};

// Each of the two hanging tests, a child of one of them and a grandchild in a session of its own.
TEST_P(RunnerStopped, LeavesNoTestRunning) {
    const ScratchFolder tests;
    Fixture fixture({"--gtest_filter=Fixture.Hangs*"},
                    {"QUINDLE_TEST_JOBS=2", fmt::format("RUNNER_FIXTURE_FOLDER={}", tests.path().string())});
    const std::vector<pid_t> hanging = AwaitHangingTests(tests.path(), 4);
    ASSERT_EQ(hanging.size(), 4u);

    kill(fixture.pid(), GetParam());
    const int status = fixture.Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam()) << "status " << status;
    // A runner that is told to stop ends every test process before it stops; one killed outright leaves the ending
    // to others, which take a moment.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(GetParam() == SIGKILL ? 3 : 0);
    while (std::ranges::any_of(hanging, IsThere) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (const pid_t test : hanging) EXPECT_FALSE(IsThere(test)) << "process " << test << " is still there";
}

INSTANTIATE_TEST_SUITE_P(Runner, RunnerStopped, testing::Values(SIGTERM, SIGINT, SIGKILL),
                         [](const testing::TestParamInfo<int>& info) { return sigabbrev_np(info.param); });

class RunnerStarted : public testing::TestWithParam<Start> {};

// Every ending but a hang, counted as in a plain start, with no crash of the runner.
TEST_P(RunnerStarted, CountsAsInAPlainStart) {
    // Short, so that a runner that never hears of its children's end fails soon.
    Fixture fixture({"--gtest_filter=Fixture.*:-Fixture.Hangs*"}, {"QUINDLE_TEST_TIMEOUT=20"}, GetParam());
    const int status = fixture.Wait();
    const std::string output = fixture.Output();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << "status " << status << "\n" << output;
    for (const char* said :
         {"[  FAILED  ] Fixture.ExitsHalfway (ended during the test with status 0)",
          "[  FAILED  ] Fixture.Fails (exit status 1)", "[  FAILED  ] Fixture.Crashes (crashed: Aborted)",
          "[  FAILED  ] Fixture.StopsItsGroup (stopped: Stopped (signal))", "3 passed, 4 failed, 1 skipped"})
        EXPECT_THAT(output, HasSubstr(said));
}

std::string NameOf(const testing::TestParamInfo<Start>& info) {
    constexpr const char* kNames[] = {"Plain", "WithAnEndedChild", "WithAChildEndingSoon", "IgnoringSIGCHLD"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Runner, RunnerStarted,
                         testing::Values(Start::Plain, Start::WithAnEndedChild, Start::WithAChildEndingSoon,
                                         Start::IgnoringSIGCHLD),
                         NameOf);

TEST(Runner, KeepsTheReportOfEachRound) {
    const ScratchFolder reports;
    Fixture fixture({"--gtest_filter=Fixture.Passes:Fixture.Skips", "--gtest_repeat=2",
                     fmt::format("--gtest_output=json:{}/", reports.path().string())},
                    {});
    const int status = fixture.Wait();
    ASSERT_TRUE(Passed(status)) << fixture.Output();
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(reports.path()))
        names.insert(entry.path().filename().string());
    EXPECT_THAT(names, testing::ElementsAre("Fixture.Passes.round1.json", "Fixture.Passes.round2.json",
                                            "Fixture.Skips.round1.json", "Fixture.Skips.round2.json"));
}

}  // namespace
}  // namespace quindle
