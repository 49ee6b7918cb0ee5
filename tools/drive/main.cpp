// Runs the game with no display on a virtual clock: one command a line in, one line of JSON out (docs/driver.md).
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/application.h"
#include "drive/driver.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"

using namespace quindle;

namespace {

// A fixed default, in seconds since the Unix epoch, so that a run without --utc starts at the same
// second whatever the host's clock says.
constexpr double kNoonOnNewYear2026 = 1767268800;

// Ends the process itself, at "quit" or at the end of the input, through Application::Exit. It
// counts on Exit not returning: after "quit" the loop would otherwise pass the same line on to
// Execute.
void Serve() {
    for (std::string line; std::getline(std::cin, line);) {
        drive::Arguments words(line);
        if (words.empty()) continue;
        if (words.Rest() == "quit") {
            const bool saved = Application::Quit();
            // std::endl flushes, so a caller on the other end of a pipe has the answer before the
            // next line is read.
            std::cout << (saved ? "{}" : R"({"error":"the game could not be saved"})") << std::endl;
            Application::Exit(saved);
        }
        std::cout << drive::Execute(line).Dump() << std::endl;
    }
    Application::Exit(Application::Quit());
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder, assets, size = "540x960";
    std::uint64_t seed = 1;
    double utc = kNoonOnNewYear2026;
    CLI::App options("Runs Bus Quindle by commands, with no display and no sound.");
    options.add_option("--data-dir", dataFolder, "The folder of the save")->required();
    options.add_option("--seed", seed, "The seed of all chance");
    options.add_option("--size", size, "The picture's size in pixels")->capture_default_str();
    options.add_option("--utc", utc, "The UTC second of the launch");
    options.add_option("--assets", assets, "The folder of the cooked content");
    CLI11_PARSE(options, argc, argv);

    try {
        // Clock, chance, picture size and locale are all set before Application::Open, so opening
        // the game already runs under them.
        Time::UseVirtualClock(utc);
        Random::Seed(seed);
        const Vec2i pixels = Application::ParseSize(size);
        Display::SetOffscreenSize(pixels.x, pixels.y);
        Device::OverrideLanguage("en");
        Device::OverrideCountry("US");
        // First, so that what opening the data folder logs, such as a salvage, reaches `log` too.
        drive::SetUp();
        Application::Open(assets, dataFolder);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    Serve();
}
