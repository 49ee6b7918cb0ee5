#pragma once

#include "toolkit/markup_parser.h"

namespace quindle {

// The toolkit's bracket markup with [br] added as a line break. Start-up installs it.
class BrUBBParser : public ui::MarkupParser {
public:
    BrUBBParser() {
        handlers["br"] = [](std::string_view tag, bool closing, std::string_view) {
            return closing ? std::string() : "<" + std::string(tag) + ">";
        };
    }
};

}  // namespace quindle
