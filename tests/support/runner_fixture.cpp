// Tests that end in each way a test can, for the runner's own tests (tests/runner), which run this program whole.
// A hanging test, and each process that it starts, writes its process id into the folder in RUNNER_FIXTURE_FOLDER,
// so that it can be looked for.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/test_world.h"

namespace quindle {
namespace {

// Far longer than any runner test waits, yet short enough that a runner that fails to end it leaves nothing for long.
constexpr std::chrono::seconds kHang{60};

void Hang() {
    if (const char* folder = std::getenv("RUNNER_FIXTURE_FOLDER"))
        std::ofstream(std::filesystem::path(folder) / std::to_string(getpid()));
    std::this_thread::sleep_for(kHang);
    ADD_FAILURE() << "was not ended";
}

// Starts a process that hangs and then ends quietly.
void StartHanging() {
    if (fork() != 0) return;
    Hang();
    _exit(EXIT_SUCCESS);
}

TEST(Fixture, Passes) {}

TEST(Fixture, Skips) {
    GTEST_SKIP() << "as it should";
}

TEST(Fixture, ExitsHalfway) {
    std::exit(EXIT_SUCCESS);
}

TEST(Fixture, Hangs) {
    Hang();
}

// With a child in its group, and a grandchild in a session of its own whose parent has gone.
TEST(Fixture, HangsToo) {
    StartHanging();
    const pid_t parent = fork();
    if (parent == 0) {
        setsid();
        StartHanging();
        _exit(EXIT_SUCCESS);
    }
    waitpid(parent, nullptr, 0);
    Hang();
}

TEST(Fixture, Fails) {
    ADD_FAILURE() << "as it should";
}

// By a signal that the sanitizers leave to its default.
TEST(Fixture, Crashes) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::abort();
}

// Stops every process of its group, its keeper among them, as a stopping signal from a terminal would, and would pass
// if it were let go on.
TEST(Fixture, StopsItsGroup) {
    kill(0, SIGSTOP);
}

// Long enough for a process that the runner did not start to end while it runs.
TEST(Fixture, PassesSlowly) {
    std::this_thread::sleep_for(std::chrono::seconds(2));
}

// A copy of the test's process goes on through gtest to its end and says that the test was skipped; the test
// itself passes.
TEST(Fixture, PassesWhileACopySkips) {
    const pid_t copy = fork();
    if (copy == 0) GTEST_SKIP() << "in the copy";
    int status = 0;
    waitpid(copy, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
}  // namespace quindle
