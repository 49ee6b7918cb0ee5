/*
 * Compares a translation table with the set of texts in use and returns the faults as sentences.
 * One pass over the entries checks them for duplicates, use, emptiness, markup and glyphs, and
 * records what was seen; a second pass handles wanted texts that had no entry.
 */
#include "toolkit/text/table_checker.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "toolkit/text/font.h"
#include "toolkit/text/rich_spans.h"

namespace quindle::ui {
namespace {

using Faults = std::vector<std::string>;

// The {placeholders}, [markup] and <markup>, in any order. Line breaks are the translator's own affair.
std::multiset<std::string_view> MarksOf(std::string_view text) {
    // An opener and its closer share an index in these two strings.
    constexpr std::string_view kOpeners = "{[<", kClosers = "}]>";
    std::multiset<std::string_view> marks;
    // The search resumes just after the opener, so nested marks count as well: "[a{b}]" gives
    // itself and "{b}". An unclosed mark runs to the end of the text.
    for (size_t open = text.find_first_of(kOpeners); open != text.npos; open = text.find_first_of(kOpeners, open + 1)) {
        const size_t close = text.find(kClosers[kOpeners.find(text[open])], open);
        marks.insert(text.substr(open, close == text.npos ? close : close - open + 1));
    }
    // Erasing by value removes all copies. The marks are views, so the text must outlive them.
    marks.erase("<br>");
    return marks;
}

void CheckGlyphs(std::string_view text, Faults& faults) {
    for (const char32_t letter : DecodeUtf8(text)) {
        if (letter == U'\n' || Font::For(letter).Has(letter)) continue;
        faults.push_back(fmt::format("no installed font has U+{:04X} of \"{}\"", uint32_t{letter}, text));
        // One fault for a text is enough, however many letters are missing.
        return;
    }
}

}  // namespace

Faults FaultsOfTable(const std::string& xml, const std::set<std::string>& wanted, bool mustBeComplete) {
    pugi::xml_document table;
    if (const auto parsed = table.load_string(xml.c_str()); !parsed) {
        // A table that cannot be parsed has no entries to check, so this is the sole fault
        // returned.
        return {fmt::format("{} at byte {}", parsed.description(), parsed.offset)};
    }
    Faults faults;
    std::set<std::string> seen;
    for (const pugi::xml_node entry : table.document_element()) {
        const std::string original = entry.attribute("original").value();
        const std::string_view shown = entry.text().get();
        const auto report = [&](const char* fault) { faults.push_back(fmt::format("\"{}\" {}", original, fault)); };
        if (!seen.insert(original).second) report("is there twice");
        if (!wanted.contains(original)) report("is not used any more");
        if (shown.empty()) report("is empty");
        if (MarksOf(shown) != MarksOf(original)) report("has other placeholders or markup than its translation");
        CheckGlyphs(shown, faults);
    }
    for (const std::string& text : wanted) {
        if (seen.contains(text)) continue;
        if (mustBeComplete) {
            faults.push_back(fmt::format("\"{}\" is missing", text));
        } else {
            // Without a translation the English is shown, so its letters need a font instead.
            CheckGlyphs(text, faults);
        }
    }
    return faults;
}

}  // namespace quindle::ui
