/*
 * Decodes UTF-8 and cuts tagged text into spans that each carry a full style. ParseSpans eats the
 * text from the front, stretch by stretch, and keeps a stack of styles whose bottom is the plain
 * one: opening tags push a changed copy, closing tags pop it.
 */
#include "toolkit/text/rich_spans.h"

#include <bit>

#include "toolkit/package.h"

namespace quindle::ui {
namespace {

constexpr char32_t kReplacement = 0xfffd;

std::string Attribute(std::string_view tag, std::string_view name) {
    const size_t found = tag.find(std::string(name) + "=");
    if (found == tag.npos) return {};
    tag.remove_prefix(found + name.size() + 1);
    if (tag.starts_with('\'') || tag.starts_with('"')) tag.remove_prefix(1);
    // The value ends at the first quote or space, so it cannot contain either: in "font size=40
    // color='#ff0000'" the size is "40".
    return std::string(tag.substr(0, tag.find_first_of("'\" ")));
}

SpanStyle WithFont(SpanStyle style, std::string_view tag) {
    // A missing or unreadable size reads as 0 and keeps the surrounding one.
    if (const float size = std::strtof(Attribute(tag, "size").c_str(), nullptr); size > 0) style.fontSize = size;
    try {
        if (const std::string color = Attribute(tag, "color"); !color.empty()) style.color = Package::ReadColor(color);
    } catch (const ContentError& error) {
        Log::Warning("Rich text: {}", error.what());
    }
    return style;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    for (size_t i = 0; i < text.size();) {
        const auto first = static_cast<unsigned char>(text[i++]);
        // The leading ones give the length: 0 for ASCII, 2 to 4 for longer letters, 1 for a stray
        // continuation byte. The bytes E4 B8 80 start with three ones, keep 4 from the first and
        // end as U+4E00.
        const int length = std::countl_one(first);
        char32_t letter = first & (0x7f >> length);
        int missing = length - 1;
        // Stops at a byte that is no continuation, which then starts the next letter.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            letter = letter << 6 | (text[i++] & 0x3f);
        }
        letters += length == 1 || length > 4 || missing > 0 ? kReplacement : letter;
    }
    return letters;
}

std::vector<Span> ParseSpans(std::string_view tagged, const SpanStyle& plain) {
    std::vector<Span> spans;
    std::vector<SpanStyle> styles{plain};
    while (!tagged.empty()) {
        const size_t close = tagged.find('>');
        // Takes the last "<" before the first ">", so in "a < b <u>" just "<u>" is a tag. A ">"
        // without a "<" before it is plain text.
        const size_t open = close == tagged.npos ? close : tagged.rfind('<', close);
        const size_t words = open != tagged.npos ? open : close != tagged.npos ? close + 1 : tagged.size();
        if (words > 0) {
            spans.push_back({DecodeUtf8(tagged.substr(0, words)), {}, styles.back()});
            tagged.remove_prefix(words);
            continue;
        }
        const std::string_view tag = tagged.substr(1, close - 1);
        tagged.remove_prefix(close + 1);
        if (tag == "/font" || tag == "/u") {
            // Either closing tag drops the newest style, whichever tag opened it. The plain style
            // stays, so surplus closers do nothing.
            if (styles.size() > 1) styles.pop_back();
        } else if (tag.starts_with("font")) {
            styles.push_back(WithFont(styles.back(), tag));
        } else if (tag == "u") {
            styles.emplace_back(styles.back()).underlined = true;
        } else if (tag.starts_with("br")) {
            spans.push_back({U"\n", {}, styles.back()});
        } else if (tag.starts_with("img")) {
            spans.push_back({{}, Attribute(tag, "src"), styles.back()});
        }
    }
    return spans;
}

}  // namespace quindle::ui
