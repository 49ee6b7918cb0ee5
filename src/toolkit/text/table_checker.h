// Finds what is wrong with a table of translations before a player does.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace quindle::ui {

// One sentence for each fault. `wanted` are the texts in use; a table that need not be complete shows those that it
// lacks as they stand.
std::vector<std::string> FaultsOfTable(const std::string& xml, const std::set<std::string>& wanted,
                                       bool mustBeComplete);

}  // namespace quindle::ui
