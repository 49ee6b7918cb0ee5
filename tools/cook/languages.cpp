// Checks that every language that can be chosen is complete (docs/languages.md).
#include <fmt/ranges.h>

#include <pugixml.hpp>

#include "cook/kitchen.h"
#include "cook/ui_packages.h"
#include "engine/assets/files.h"
#include "foundation/texts/langue_code.h"
#include "toolkit/string_source.h"
#include "toolkit/text/font.h"
#include "toolkit/text/rich_spans.h"

namespace quindle::cook {
namespace {

using Texts = std::set<std::string>;
using Faults = std::vector<std::string>;

// Adds the literal of every call of that function in the source file.
void CollectLiterals(std::string_view code, std::string_view call, Texts& texts) {
    for (size_t at = code.find(call); at != code.npos; at = code.find(call, at + 1)) {
        const bool endsLongerName = at > 0 && std::isalnum(static_cast<unsigned char>(code[at - 1]));
        const size_t open = code.find_first_not_of(" \n", at + call.size());
        if (endsLongerName || open == code.npos || code[open] != '"') continue;
        texts.emplace(code.substr(open + 1, code.find('"', open + 1) - open - 1));
    }
}

Texts CodeTexts() {
    Texts texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUINDLE_SOURCE_FOLDER)) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
        const std::string code = ReadFile(entry.path()).value_or("");
        CollectLiterals(code, "_(", texts);
        CollectLiterals(code, "Translatable(", texts);
    }
    return texts;
}

// The {placeholders}, [markup] and <markup>, in any order. Line breaks are the translator's own affair.
std::multiset<std::string_view> MarksOf(std::string_view text) {
    constexpr std::string_view kOpeners = "{[<", kClosers = "}]>";
    std::multiset<std::string_view> marks;
    for (size_t open = text.find_first_of(kOpeners); open != text.npos; open = text.find_first_of(kOpeners, open + 1)) {
        const size_t close = text.find(kClosers[kOpeners.find(text[open])], open);
        marks.insert(text.substr(open, close == text.npos ? close : close - open + 1));
    }
    marks.erase("<br>");
    return marks;
}

void CheckGlyphs(std::string_view text, Faults& faults) {
    for (const char32_t letter : ui::DecodeUtf8(text)) {
        if (letter == U'\n' || ui::Font::For(letter).Has(letter)) continue;
        faults.push_back(fmt::format("no installed font has U+{:04X} of \"{}\"", uint32_t{letter}, text));
        return;
    }
}

// `wanted` are the texts in use. A table that need not be complete shows the others as they stand.
Faults FaultsOf(const std::string& xml, const Texts& wanted, bool mustBeComplete) {
    pugi::xml_document table;
    if (const auto parsed = table.load_string(xml.c_str()); !parsed) {
        return {fmt::format("{} at byte {}", parsed.description(), parsed.offset)};
    }
    Faults faults;
    Texts seen;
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
        mustBeComplete ? faults.push_back(fmt::format("\"{}\" is missing", text)) : CheckGlyphs(text, faults);
    }
    return faults;
}

void CheckTable(Kitchen& kitchen, const std::string& name, const Texts& wanted, bool mustBeComplete) {
    kitchen.Attempt(fmt::format("resources/{}.xml", name), [&] {
        const Faults faults = FaultsOf(kitchen.SourceNamed(name).text, wanted, mustBeComplete);
        if (!faults.empty()) Log::Warning("{}: {}", name, fmt::join(faults, "; "));
    });
}

void CheckLanguages(Kitchen& kitchen) {
    const Texts codeTexts = CodeTexts();
    const Texts uiTexts = UiTexts();
    for (const std::string& code : LangueTool::ChoosableCodes()) {
        CheckTable(kitchen, fmt::format("Langue/{}_code", code), codeTexts, true);
        CheckTable(kitchen, fmt::format("Langue/{}_ui", code), uiTexts, code != LangueCode::en_US);
    }
}

REGISTER_CHECK(CheckLanguages);

}  // namespace
}  // namespace quindle::cook
