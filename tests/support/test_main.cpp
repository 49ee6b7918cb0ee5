// The main of every test program. One selected test runs here, in this process, as ctest and a debugger want. With
// more, each runs in a child process of its own, several at a time: so every test starts as a launch of the game
// does, whatever ran before it, and the game needs no way to put its static state back.
//
// A child passes or skips only when it ends with status 0 and gtest in it both finished and said so of its test. A
// child past QUINDLE_TEST_TIMEOUT, or one whose test stopped its group, is ended and fails. A child runs its test in
// place, never as a runner, and nothing that a test started outlives its test or the runner, even a runner killed
// with SIGKILL.
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/test_world.h"

extern char** environ;

namespace quindle {
namespace {

using Clock = std::chrono::steady_clock;
using Arguments = std::vector<std::string>;
using std::chrono::seconds;

// gtest's seeds go from 1 to this.
constexpr int kMostSeed = 99999;

// Set in every child, and so in everything below it: such a process runs what it is given in place, whatever its
// filter, so that no runner is ever started under another.
constexpr std::string_view kChildMark = "QUINDLE_TEST_CHILD";
// gtest makes this file as it starts and removes it at a normal end: one left behind tells of an exit mid-test.
constexpr std::string_view kPrematureExitFile = "TEST_PREMATURE_EXIT_FILE";
// The child itself writes how its test ended into this file; what its own children write cannot be taken for it.
constexpr std::string_view kOutcomeFile = "QUINDLE_TEST_OUTCOME_FILE";
// After passing a stopping signal on, how long the children have to end before they are killed.
constexpr seconds kGrace{5};

// How many children run at once; QUINDLE_TEST_JOBS sets it.
int JobCount() {
    if (const char* jobs = std::getenv("QUINDLE_TEST_JOBS")) return std::max(1, std::atoi(jobs));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// How long a child may run; QUINDLE_TEST_TIMEOUT sets it. By default it is the time that ctest gives each test
// (tests/CMakeLists.txt), which the longest play tests are sized for: a test that passes under ctest passes here.
seconds Timeout() {
    const char* text = std::getenv("QUINDLE_TEST_TIMEOUT");
    if (!text) return seconds(QUINDLE_TEST_TIMEOUT_DEFAULT);
    const std::string_view value(text);
    int count = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (failure != std::errc() || end != value.data() + value.size() || count <= 0)
        throw std::runtime_error(fmt::format("QUINDLE_TEST_TIMEOUT is a whole number of seconds, not \"{}\"", value));
    return seconds(count);
}

// A filter with no pattern, list or negative part names one test at most.
bool NamesOneTestAtMost(const std::string& filter) {
    return filter.find_first_of("*?:-") == std::string::npos;
}

// Thrown once every child has ended after the runner was told to stop; main then stops with the same signal.
struct Interrupted {
    int signal;
};

// Sent by the runner to a child's keeper to end the test and all it started, and by the kernel when the runner dies.
constexpr int kEndSignal = SIGUSR1;

// How long a keeper lets the processes it killed end before it looks for more.
constexpr timespec kReapPause{0, 1'000'000};

// Kills the children of this process, as the kernel lists them; false if it cannot list them.
bool KillEachChild() {
    const int file = open("/proc/thread-self/children", O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    // Read in one go: a child beyond the buffer is killed in a later round.
    char buffer[4096];
    const ssize_t size = read(file, buffer, sizeof buffer);
    close(file);
    if (size < 0) return false;
    pid_t pid = 0;
    for (ssize_t at = 0; at <= size; ++at) {
        if (at < size && buffer[at] >= '0' && buffer[at] <= '9') {
            pid = pid * 10 + (buffer[at] - '0');
        } else if (pid > 0) {
            kill(pid, SIGKILL);
            pid = 0;
        }
    }
    return true;
}

// Ends every process below this one, which is a subreaper: whatever a killed process leaves running comes to this
// one as its child, to be killed in the next round, until none is left. Only calls that are safe after fork.
void EndDescendants(pid_t test) {
    while (true) {
        if (!KillEachChild()) {
            // Without the list, only the test can be reached here, and what is left in its group by the runner.
            kill(test, SIGKILL);
            while (waitpid(-1, nullptr, WNOHANG) > 0) {
            }
            return;
        }
        const pid_t ended = waitpid(-1, nullptr, WNOHANG);
        if (ended < 0 && errno == ECHILD) return;
        if (ended <= 0) nanosleep(&kReapPause, nullptr);
    }
}

// Ends this process as the test ended: with its exit status, or killed by its signal without a core of its own.
[[noreturn]] void EndAs(int status) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigaction(signal, &action, nullptr);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        sigprocmask(SIG_UNBLOCK, &only, nullptr);
        kill(getpid(), signal);
        _exit(128 + signal);
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE);
}

// The runner's child, forked and never executed: it runs the test as its own child and, when the test ends, when the
// runner asks or when the runner dies, even killed, ends all that the test started before it ends itself. As a
// subreaper it is given whatever the test's processes leave running, in its group or not. Only calls that are safe
// between fork and exec.
[[noreturn]] void Keep(pid_t runner, char* const* argv, char* const* envp, int output) {
    setpgid(0, 0);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // Waited for, not handled; and never left ignored, or it would be lost.
    sigset_t waited;
    sigemptyset(&waited);
    sigaddset(&waited, SIGCHLD);
    sigaddset(&waited, kEndSignal);
    sigprocmask(SIG_BLOCK, &waited, nullptr);
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigaction(SIGCHLD, &action, nullptr);
    sigaction(kEndSignal, &action, nullptr);
    prctl(PR_SET_PDEATHSIG, kEndSignal);
    // The check after the death signal catches a runner that died before it was set.
    if (getppid() != runner) _exit(EXIT_FAILURE);
    // In a group of its own the test is not in the terminal's foreground, and must not read from it.
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    if (nothing > STDERR_FILENO) close(nothing);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);

    const pid_t keeper = getpid();
    const pid_t test = fork();
    if (test < 0) _exit(EXIT_FAILURE);
    if (test == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != keeper) _exit(EXIT_FAILURE);
        // The test starts as from a shell, whatever the runner's own parent left: a broken pipe ends a writer, and
        // no signal is blocked. One that the runner was started to ignore, such as SIGINT, stays ignored.
        sigaction(SIGPIPE, &action, nullptr);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execve("/proc/self/exe", argv, envp);
        _exit(EXIT_FAILURE);
    }
    while (true) {
        siginfo_t info;
        const int signal = sigwaitinfo(&waited, &info);
        if (signal == kEndSignal || getppid() != runner) {
            EndDescendants(test);
            _exit(EXIT_FAILURE);
        }
        // Also whatever came to this process and ended.
        int status = 0;
        for (pid_t ended; (ended = waitpid(-1, &status, WNOHANG)) > 0;) {
            if (ended == test) {
                EndDescendants(test);
                EndAs(status);
            }
        }
    }
}

// The runner's children, each a keeper of one test. Each leads a process group of its own, which holds its test
// too, so that a stopping signal reaches the test as from a terminal. While this lives the runner blocks SIGCHLD,
// SIGINT and SIGTERM, so that one wait sees both children ending and the runner being told to stop; by the time it
// is gone, every child has been waited for. It waits for its own children only: a program may be started with
// children that it did not make.
class Children {
public:
    struct Ended {
        pid_t pid;
        int status;
    };

    Children() {
        sigemptyset(&_watched);
        sigaddset(&_watched, SIGCHLD);
        // One that this process was started to ignore, as a shell's background job ignores SIGINT, stays ignored.
        for (const int signal : {SIGINT, SIGTERM}) {
            struct sigaction action {};
            sigaction(signal, nullptr, &action);
            if (action.sa_handler != SIG_IGN) sigaddset(&_watched, signal);
        }
        // Blocked from before each fork, for the keeper, which waits for it.
        sigset_t blocked = _watched;
        sigaddset(&blocked, kEndSignal);
        sigprocmask(SIG_BLOCK, &blocked, &_previousMask);
    }
    Children(const Children&) = delete;
    ~Children() {
        EndAll(SIGKILL);
        sigprocmask(SIG_SETMASK, &_previousMask, nullptr);
    }

    // Runs this program again with these arguments and environment, its standard output and error going to
    // `output`.
    pid_t Start(const Arguments& arguments, const std::vector<std::string>& environment, FILE* output) {
        std::vector<char*> argv, envp;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        const pid_t runner = getpid();
        const int outputFile = fileno(output);
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error(fmt::format("cannot start a test: {}", std::strerror(errno)));
        if (pid == 0) Keep(runner, argv.data(), envp.data(), outputFile);
        // Here too, so that the group exists before the runner may signal it.
        setpgid(pid, pid);
        _running.insert(pid);
        return pid;
    }

    // The next child to end, or none by the deadline. Told to stop, it ends every child first.
    std::optional<Ended> Next(Clock::time_point deadline) {
        while (true) {
            if (std::optional<Ended> ended = Reap()) return ended;
            const std::optional<int> signal = AwaitSignal(deadline);
            if (!signal) return std::nullopt;
            if (*signal != SIGCHLD) {
                EndAll(*signal);
                throw Interrupted{*signal};
            }
        }
    }

    // Ends the child's test with all it started, and waits for the child.
    void Kill(pid_t pid) {
        kill(pid, kEndSignal);
        // A test that stops its own group stops its keeper too, which then hears nothing until the group goes on.
        int status = 0;
        do {
            kill(-pid, SIGCONT);
        } while (waitpid(pid, &status, WUNTRACED) < 0 ? errno == EINTR : WIFSTOPPED(status));
        kill(-pid, SIGKILL);
        _running.erase(pid);
    }

private:
    // A child that has ended, or that is stopped: nothing in a stopped group goes on by itself, so it is ended at
    // once and tells of the stop. Its keeper has ended all below it; whatever is left in its group is killed too.
    std::optional<Ended> Reap() {
        for (const pid_t pid : _running) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG | WUNTRACED) != pid) continue;
            if (WIFSTOPPED(status)) {
                Kill(pid);
            } else {
                kill(-pid, SIGKILL);
                _running.erase(pid);
            }
            return Ended{pid, status};
        }
        return std::nullopt;
    }

    // A watched signal, or none by the deadline.
    std::optional<int> AwaitSignal(Clock::time_point deadline) const {
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now());
            if (left.count() <= 0) return std::nullopt;
            const timespec timeout{static_cast<time_t>(left.count() / 1'000'000'000),
                                   static_cast<long>(left.count() % 1'000'000'000)};
            const int signal = sigtimedwait(&_watched, nullptr, &timeout);
            if (signal > 0) return signal;
            if (errno == EAGAIN) return std::nullopt;
        }
    }

    // Passes the signal on to every child's group and waits for them all; any still running after the grace, or
    // when told again to stop, is ended. SIGKILL ends them at once.
    void EndAll(int signal) {
        if (signal != SIGKILL)
            for (const pid_t pid : _running) kill(-pid, signal);
        const Clock::time_point deadline = signal == SIGKILL ? Clock::now() : Clock::now() + kGrace;
        while (!_running.empty()) {
            if (Reap()) continue;
            const std::optional<int> next = AwaitSignal(deadline);
            if (next == SIGCHLD) continue;
            for (const pid_t pid : std::set(_running)) Kill(pid);
        }
    }

    std::set<pid_t> _running;
    sigset_t _watched;
    sigset_t _previousMask;
};

// The files by which a child tells how its test went.
struct Said {
    std::filesystem::path prematureExit;
    std::filesystem::path outcome;
};

Said SaidIn(const std::filesystem::path& folder, std::string_view name) {
    return {folder / fmt::format("{}.running", name), folder / fmt::format("{}.outcome", name)};
}

// The runner's environment for a child, marked as one, with its own files to tell an early exit and the outcome by.
std::vector<std::string> ChildEnvironment(const Said& said) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const std::string_view name = entry.substr(0, entry.find('='));
        if (name != kChildMark && name != kPrematureExitFile && name != kOutcomeFile) environment.emplace_back(entry);
    }
    environment.push_back(fmt::format("{}=1", kChildMark));
    environment.push_back(fmt::format("{}={}", kPrematureExitFile, said.prematureExit.string()));
    environment.push_back(fmt::format("{}={}", kOutcomeFile, said.outcome.string()));
    return environment;
}

// An unnamed file for a child's output, which the other children do not inherit.
FILE* OutputFile() {
    FILE* file = std::tmpfile();
    if (!file)
        throw std::runtime_error(fmt::format("cannot make a file for a test's output: {}", std::strerror(errno)));
    fcntl(fileno(file), F_SETFD, FD_CLOEXEC);
    return file;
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
    const ScratchFolder scratch;
    FILE* output = OutputFile();
    std::optional<Children::Ended> ended;
    {
        Children children;
        const pid_t pid = children.Start(arguments, ChildEnvironment(SaidIn(scratch.path(), "list")), output);
        ended = children.Next(Clock::now() + Timeout());
        if (!ended) children.Kill(pid);
    }
    const std::string list = ReadAll(output);
    std::fclose(output);
    if (!ended || !WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0)
        throw std::runtime_error("cannot list the tests:\n" + list);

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

// One test of one round; the round is 0 when there is only one.
struct Run {
    std::string test;
    int round;
};

// A report of its own for each child: in the folder asked for, or beside the file asked for, named for the test and
// for its round when there are several.
std::string ReportFor(const std::string& output, const Run& run) {
    std::string name = run.test;
    std::ranges::replace(name, '/', '_');
    if (run.round) name += fmt::format(".round{}", run.round);
    const size_t colon = output.find(':');
    const std::string kind = output.substr(0, colon);
    const std::string path = colon == std::string::npos ? "" : output.substr(colon + 1);
    if (path.empty() || path.ends_with('/')) return fmt::format("{}:{}{}.{}", kind, path, name, kind);
    const std::filesystem::path file(path);
    return fmt::format("{}:{}", kind,
                       (file.parent_path() / file.stem()).string() + "." + name + file.extension().string());
}

enum class Outcome { Passed, Skipped, Failed };

constexpr std::pair<Outcome, std::string_view> kOutcomeWords[] = {
    {Outcome::Passed, "passed"}, {Outcome::Skipped, "skipped"}, {Outcome::Failed, "failed"}};

// Writes, in the child itself and not in a process it forked, a line for each test as gtest ends it: its outcome
// and its full name.
class OutcomeWriter : public testing::EmptyTestEventListener {
public:
    explicit OutcomeWriter(std::filesystem::path file) : _file(std::move(file)), _process(getpid()) {}

    void OnTestEnd(const testing::TestInfo& test) override {
        if (getpid() != _process) return;
        const testing::TestResult& result = *test.result();
        // As gtest itself tells them apart.
        const Outcome outcome = result.Passed()    ? Outcome::Passed
                                : result.Skipped() ? Outcome::Skipped
                                                   : Outcome::Failed;
        std::ofstream(_file, std::ios::app) << kOutcomeWords[static_cast<int>(outcome)].second << ' '
                                            << test.test_suite_name() << '.' << test.name() << '\n';
    }

private:
    std::filesystem::path _file;
    pid_t _process;
};

// What the child said of its test as gtest ended it.
std::optional<Outcome> SaidOf(const std::string& test, const std::filesystem::path& outcomeFile) {
    std::ifstream lines(outcomeFile);
    for (std::string line; std::getline(lines, line);) {
        for (const auto& [outcome, word] : kOutcomeWords)
            if (line == fmt::format("{} {}", word, test)) return outcome;
    }
    return std::nullopt;
}

struct Verdict {
    Outcome outcome;
    std::string how;
};

Verdict Judge(const std::string& test, int status, bool endedEarly, const std::filesystem::path& outcomeFile) {
    if (WIFSTOPPED(status)) return {Outcome::Failed, fmt::format("stopped: {}", strsignal(WSTOPSIG(status)))};
    if (WIFSIGNALED(status)) return {Outcome::Failed, fmt::format("crashed: {}", strsignal(WTERMSIG(status)))};
    if (WEXITSTATUS(status) != 0) return {Outcome::Failed, fmt::format("exit status {}", WEXITSTATUS(status))};
    if (endedEarly) return {Outcome::Failed, "ended during the test with status 0"};
    const std::optional<Outcome> said = SaidOf(test, outcomeFile);
    if (!said) return {Outcome::Failed, "ended with status 0 and no result"};
    if (*said == Outcome::Failed) return {Outcome::Failed, "failed, yet ended with status 0"};
    return {*said, ""};
}

struct Child {
    std::string test;
    FILE* output;
    Said said;
    Clock::time_point began;
};

// Runs the tests, each in a child, and says how they went. Returns the number that failed, crashed or ran too long.
int RunEach(const Arguments& arguments, std::deque<Run> waiting) {
    const int jobs = JobCount();
    const seconds timeout = Timeout();
    const ScratchFolder scratch;
    Children children;
    std::map<pid_t, Child> running;
    // Whatever ends the run, each child's output file is closed.
    const auto closeAll = [&running] {
        for (auto& [pid, child] : running) std::fclose(child.output);
    };
    std::vector<std::string> failures;
    int passed = 0, skipped = 0, started = 0;

    const auto fail = [&](const Child& child, const std::string& output, const std::string& how) {
        fmt::print("{}[  FAILED  ] {} ({})\n\n", output, child.test, how);
        failures.push_back(fmt::format("{} ({})", child.test, how));
    };
    const auto milliseconds = [](const Child& child) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.began).count();
    };

    try {
        while (!waiting.empty() || !running.empty()) {
            const bool stopping = GTEST_FLAG_GET(fail_fast) && !failures.empty();
            while (std::ssize(running) < jobs && !waiting.empty() && !stopping) {
                const Run& run = waiting.front();
                Arguments child = arguments;
                // Later flags win: the child runs its one test once, here and now, and says plainly how it went.
                child.push_back("--gtest_filter=" + run.test);
                child.push_back("--gtest_repeat=1");
                child.push_back("--gtest_shuffle=0");
                child.push_back("--gtest_brief=0");
                child.push_back("--gtest_color=no");
                if (!GTEST_FLAG_GET(output).empty())
                    child.push_back("--gtest_output=" + ReportFor(GTEST_FLAG_GET(output), run));
                const Said said = SaidIn(scratch.path(), fmt::format("{}", ++started));
                FILE* output = OutputFile();
                try {
                    const pid_t pid = children.Start(child, ChildEnvironment(said), output);
                    running.emplace(pid, Child{run.test, output, said, Clock::now()});
                } catch (...) {
                    std::fclose(output);
                    throw;
                }
                waiting.pop_front();
            }
            if (running.empty()) break;

            Clock::time_point deadline = Clock::time_point::max();
            for (const auto& [pid, child] : running) deadline = std::min(deadline, child.began + timeout);
            if (const std::optional<Children::Ended> ended = children.Next(deadline)) {
                Child done = std::move(running.extract(ended->pid).mapped());
                const std::string output = ReadAll(done.output);
                std::fclose(done.output);
                const bool endedEarly = std::filesystem::remove(done.said.prematureExit);
                const Verdict verdict = Judge(done.test, ended->status, endedEarly, done.said.outcome);
                if (verdict.outcome == Outcome::Failed) {
                    fail(done, output, verdict.how);
                } else {
                    const bool skip = verdict.outcome == Outcome::Skipped;
                    ++(skip ? skipped : passed);
                    if (!GTEST_FLAG_GET(brief))
                        fmt::print("[{}] {} ({} ms)\n", skip ? "  SKIPPED " : "       OK ", done.test,
                                   milliseconds(done));
                }
            } else {
                for (auto it = running.begin(); it != running.end();) {
                    if (Clock::now() < it->second.began + timeout) {
                        ++it;
                        continue;
                    }
                    children.Kill(it->first);
                    const std::string output = ReadAll(it->second.output);
                    std::fclose(it->second.output);
                    std::filesystem::remove(it->second.said.prematureExit);
                    fail(it->second, output, fmt::format("timed out after {} s", timeout.count()));
                    it = running.erase(it);
                }
            }
            std::fflush(stdout);
        }
    } catch (...) {
        closeAll();
        throw;
    }

    for (const std::string& failure : failures) fmt::print("[  FAILED  ] {}\n", failure);
    if (waiting.size()) fmt::print("{} not run after the first failure\n", waiting.size());
    fmt::print("{} passed, {} failed, {} skipped\n", passed, failures.size(), skipped);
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
    const bool rounds = GTEST_FLAG_GET(repeat) != 1;
    int failed = 0, round = 0;
    do {
        std::deque<Run> queue;
        for (int count = 0; count < (forever ? 1 : GTEST_FLAG_GET(repeat)); ++count) {
            std::vector<std::string> order = selected;
            if (GTEST_FLAG_GET(shuffle)) std::shuffle(order.begin(), order.end(), std::mt19937(seed));
            seed = NextSeed(seed);
            ++round;
            for (std::string& test : order) queue.push_back({std::move(test), rounds ? round : 0});
        }
        fmt::print("Running {} test{}, each in a process of its own, {} at a time\n", queue.size(),
                   queue.size() == 1 ? "" : "s", JobCount());
        std::fflush(stdout);
        failed = RunEach(arguments, queue);
    } while (forever && !failed);
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

int RunHere() {
    PrepareTestProcess();
    if (const char* file = std::getenv(std::string(kOutcomeFile).c_str()))
        testing::UnitTest::GetInstance()->listeners().Append(new OutcomeWriter(file));
    const int result = RUN_ALL_TESTS();
    // Also a child whose test was not found.
    if (result == 0 && !GTEST_FLAG_GET(list_tests) && ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        fmt::print(stderr, "No test matches {}\n", GTEST_FLAG_GET(filter));
        return EXIT_FAILURE;
    }
    return result;
}

int Run(const Arguments& arguments) {
    if (std::getenv(std::string(kChildMark).c_str())) return RunHere();
    const bool once = GTEST_FLAG_GET(repeat) == 1;
    if (GTEST_FLAG_GET(list_tests) || (once && NamesOneTestAtMost(GTEST_FLAG_GET(filter)))) return RunHere();
    const std::vector<std::string> selected = SelectedTests(arguments);
    return once && selected.size() <= 1 ? RunHere() : RunInChildren(arguments, selected);
}

}  // namespace
}  // namespace quindle

int main(int argc, char** argv) {
    // Whatever the parent left: a runner waits for its children, and so do many tests. Ignored, SIGCHLD would make
    // children vanish unwaited, and the runner would not hear of their end.
    std::signal(SIGCHLD, SIG_DFL);
    const quindle::Arguments arguments(argv, argv + argc);
    ::testing::InitGoogleMock(&argc, argv);
    try {
        return quindle::Run(arguments);
    } catch (const quindle::Interrupted& stop) {
        // Every child has ended: now stop as the signal would have stopped this process.
        fmt::print(stderr, "Stopped by {}; every test process has ended\n", strsignal(stop.signal));
        std::fflush(stdout);
        std::signal(stop.signal, SIG_DFL);
        sigset_t signal;
        sigemptyset(&signal);
        sigaddset(&signal, stop.signal);
        sigprocmask(SIG_UNBLOCK, &signal, nullptr);
        std::raise(stop.signal);
        return 128 + stop.signal;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
