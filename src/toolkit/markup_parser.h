// Turns bracket markup into the angle-bracket tags that rich text reads. The game may install a subclass that knows
// more tags.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quindle::ui {

class MarkupParser {
public:
    MarkupParser();
    virtual ~MarkupParser() = default;

    static MarkupParser* inst();
    static void SetInst(std::unique_ptr<MarkupParser> parser);

    // Brackets that hold no known tag stay as they are.
    std::string Parse(std::string_view text) const;

protected:
    // Gives what replaces "[tag]", "[tag=attribute]" or, when `closing`, "[/tag]".
    using TagHandler = std::function<std::string(std::string_view tag, bool closing, std::string_view attribute)>;

    std::map<std::string, TagHandler, std::less<>> handlers;
};

}  // namespace quindle::ui
