// Turns content/ into the packs that the game loads.
#include <CLI/CLI.hpp>

#include "cook/kitchen.h"

int main(int argc, char** argv) {
    std::string content, destination, cache;
    CLI::App options("Cooks the content of Bus Quindle into packs.");
    options.add_option("content", content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("destination", destination, "The folder for the packs")->required();
    options.add_option("--cache", cache, "A folder that keeps slow work for the next cook");
    CLI11_PARSE(options, argc, argv);

    return quindle::cook::Kitchen(content, cache).Run(destination) ? EXIT_SUCCESS : EXIT_FAILURE;
}
