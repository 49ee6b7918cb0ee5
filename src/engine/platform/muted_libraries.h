// System libraries complain on standard error about every device that they try in vain. While this lives, that goes
// nowhere, and the game can say in one sentence of its own what came of it. Not to be nested.
#pragma once

#include <string_view>

namespace quindle {

class MutedLibraries {
public:
    // A library may end the process instead of reporting failure; then `lastWords` are printed.
    explicit MutedLibraries(std::string_view lastWords);
    MutedLibraries(const MutedLibraries&) = delete;
    ~MutedLibraries();
};

}  // namespace quindle
