#pragma once

#include <string>
#include <string_view>

namespace quindle {

inline namespace ZenkStringExtend {
// Upper-cases a leading ASCII letter; meant for names of packs and files, not for texts on screen.
inline std::string ToUpper1st(std::string_view s) {
    std::string text(s);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] += 'A' - 'a';
    return text;
}
}  // namespace ZenkStringExtend

namespace StringUtil = ZenkStringExtend;

}  // namespace quindle
