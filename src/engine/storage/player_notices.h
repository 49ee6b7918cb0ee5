// Messages about files that the player must see. The low layers post them, often before any screen exists; the app
// takes them one by one once it can show them.
#pragma once

#include <optional>
#include <string>

namespace quindle {

class PlayerNotices {
public:
    // `text` is English, marked as Translatable. A text that is still waiting is not added again.
    static void Post(std::string text);
    static std::optional<std::string> Take();
};

}  // namespace quindle
