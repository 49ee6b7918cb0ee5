// Marks a literal that the player will read, where the code cannot reach GameText: whoever shows the text translates
// it then, and the cook makes sure that every language has it.
#pragma once

namespace quindle {

constexpr const char* Translatable(const char* text) {
    return text;
}

}  // namespace quindle
