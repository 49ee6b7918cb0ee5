// Turns the files of a package's folder into what Package loads: styles, motions, repeats and extended items are
// written out, every child gets its kind, and the art is made self-contained.
#pragma once

#include <map>
#include <string>

#include "engine/core/json.h"

namespace quindle::ui {

// The texts of a folder's files, by their paths below it.
using PackageFiles = std::map<std::string, std::string>;

// Throws ContentError, naming the file and the place.
Json CompilePackage(std::string_view name, const PackageFiles& files, const PackageFiles& sharedFiles);

}  // namespace quindle::ui
