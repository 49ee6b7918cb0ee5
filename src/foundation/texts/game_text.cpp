/*
 * Looks up the texts that code writes in the language model, fills their numbered slots and picks
 * the template for a duration.
 */
#include "foundation/texts/game_text.h"

#include "foundation/texts/langue_model.h"
#include "foundation/time/time_formatter.h"

namespace quindle {

std::string GameText::_(std::string_view source) {
    return LangueModel::inst()->TransCodeText(source);
}

std::string GameText::Template(std::string_view source) {
    return LangueModel::inst()->TransTemplateText(source);
}

// Walks the text once from the front, so braces inside an inserted value are not read as slots.
std::string GameText::Fill(std::string_view text, std::span<const std::string> values) {
    std::string filled;
    while (!text.empty()) {
        const bool isSlot = text.size() >= 3 && text[0] == '{' && text[2] == '}';
        // A slot holds one character. With a single value, "{1}" gets index 1, fails the range
        // check and is copied byte by byte; a character below '0' wraps to a huge index and fails
        // too.
        const size_t index = isSlot ? static_cast<size_t>(text[1] - '0') : values.size();
        if (index < values.size()) {
            filled += values[index];
            text.remove_prefix(3);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

std::string GameTool::FormatSecond(uint32_t seconds) {
    return TimeFormatter::FormatSecond(seconds,
                                       seconds < TimeFormatter::HOUR_SECOND ? "{mm}:{ss}" : GameText::TIME_1());
}

}  // namespace quindle
