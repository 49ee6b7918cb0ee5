/*
 * Replaces bracket tags in a text by what a table of handlers returns for them. Parse walks from
 * one closing bracket to the next and looks up the tag before it, while the constructor fills the
 * table with the built-in tags. One shared parser is created on first use and can be replaced.
 */
#include "toolkit/markup_parser.h"

#include <fmt/format.h>

namespace quindle::ui {
namespace {

std::unique_ptr<MarkupParser>& Installed() {
    static auto parser = std::make_unique<MarkupParser>();
    return parser;
}

}  // namespace

MarkupParser::MarkupParser() {
    handlers["u"] = handlers["b"] = handlers["i"] = [](std::string_view tag, bool closing, std::string_view) {
        return fmt::format("<{}{}>", closing ? "/" : "", tag);
    };
    handlers["color"] = handlers["size"] = [](std::string_view tag, bool closing, std::string_view attribute) {
        // "[color=red]" becomes "<font color='red'>". Both tags close with the same "</font>".
        return closing ? "</font>" : fmt::format("<font {}='{}'>", tag, attribute);
    };
    // The text between the tags becomes the source: "[img]coin[/img]" gives "<img src='coin'>".
    handlers["img"] = [](std::string_view, bool closing, std::string_view) { return closing ? "'>" : "<img src='"; };
}

MarkupParser* MarkupParser::inst() {
    return Installed().get();
}

void MarkupParser::SetInst(std::unique_ptr<MarkupParser> parser) {
    // The former parser is destroyed here, so a pointer from an earlier inst() must not be kept
    // across this call.
    Installed() = std::move(parser);
}

std::string MarkupParser::Parse(std::string_view text) const {
    std::string parsed;
    for (size_t close = text.find(']'); close != text.npos; close = text.find(']')) {
        const std::string_view piece = text.substr(0, close + 1);
        text.remove_prefix(close + 1);
        // The nearest opening bracket counts, so in "a [b [i]" the tag is "i" and "a [b " is kept
        // as text.
        const size_t open = piece.rfind('[');
        std::string_view tag = open == piece.npos ? "" : piece.substr(open + 1, close - open - 1);
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        const size_t equals = tag.find('=');
        const auto handler = handlers.find(tag.substr(0, equals));
        if (handler == handlers.end()) {
            parsed += piece;
        } else {
            parsed += piece.substr(0, open);
            parsed += handler->second(handler->first, closing, equals == tag.npos ? "" : tag.substr(equals + 1));
        }
    }
    return parsed.append(text);
}

}  // namespace quindle::ui
