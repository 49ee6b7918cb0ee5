// Turns content/ into the packs that the game loads.
#include <CLI/CLI.hpp>

#include "cook/kitchen.h"
#include "cook/ui_packages.h"

int main(int argc, char** argv) {
    std::string content, destination, cache, table;
    CLI::App options("Cooks the content of Bus Quindle into packs.");
    options.add_option("content", content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("destination", destination, "The folder for the packs")->required();
    options.add_option("--cache", cache, "A folder that keeps slow work for the next cook");
    // The value may be left out, which leaves the table name empty; later code therefore asks
    // whether the option was given, not whether it has text.
    const CLI::Option* listTexts =
        options.add_option("--ui-texts", table, "Lists the layouts' texts, or those that a table lacks")
            ->expected(0, 1);
    CLI11_PARSE(options, argc, argv);

    const bool cooked = quindle::cook::Kitchen(content, cache).Run(destination);
    // The texts are listed only after a cook without mistakes, and a failed listing also makes the
    // program fail.
    return cooked && (!*listTexts || quindle::cook::PrintUiTexts(table)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
