// Damage made on purpose to a zip, for the tests of packs that survive it. Damage to saves is in save_file.h.
#pragma once

#include <string>
#include <string_view>

namespace quindle {

// Flips one bit of the file's name in the zip's directory and in the file's own header, alike, so that the zip is
// whole but holds a file of another name. Throws when it holds no file of that name.
void FlipNameBit(std::string& zip, std::string_view name);

}  // namespace quindle
