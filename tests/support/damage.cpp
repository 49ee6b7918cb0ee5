#include "support/damage.h"

namespace quindle {

void FlipBits(std::string& bytes, std::span<const int> pages, int count, std::mt19937& chance) {
    for (int flip = 0; flip < count; ++flip) {
        const int page = pages[std::uniform_int_distribution<size_t>(0, pages.size() - 1)(chance)];
        bytes[(page - 1) * kSavePageSize + std::uniform_int_distribution<int>(0, kSavePageSize - 1)(chance)] ^=
            static_cast<char>(1 << std::uniform_int_distribution<int>(0, 7)(chance));
    }
}

}  // namespace quindle
