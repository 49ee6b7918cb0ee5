// Tests that end in each way a test can, for the runner's own tests (tests/runner), which run this program whole.
// A hanging test writes its process id into the folder in RUNNER_FIXTURE_FOLDER, so that it can be looked for.
#include <unistd.h>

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

TEST(Fixture, HangsToo) {
    Hang();
}

}  // namespace
}  // namespace quindle
