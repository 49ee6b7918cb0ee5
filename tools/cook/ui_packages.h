// Cooks each folder of content/ui into the package "UI/" + its name, and checks every item of it.
#pragma once

#include <set>
#include <string>

namespace quindle::cook {

// The English texts of all layouts.
std::set<std::string> UiTexts();
// After a cook: prints the English texts of all layouts, or only those that the named string source lacks.
bool PrintUiTexts(const std::string& table);

}  // namespace quindle::cook
