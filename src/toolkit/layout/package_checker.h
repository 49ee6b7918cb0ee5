// Finds what is wrong with a compiled package before the game does.
#pragma once

#include <set>

#include "toolkit/package.h"

namespace quindle::ui {

// Builds the item, turns every page of it and looks for each bound name. Throws ContentError.
void CheckItem(const Package& package, std::string_view itemName);
// The English texts of its layouts that a translator has to see.
std::set<std::string> TextsOf(const Package& package);
// The models and templates that its layouts show.
std::set<std::string> ModelsOf(const Package& package);

}  // namespace quindle::ui
