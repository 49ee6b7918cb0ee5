// Checks that every language that can be chosen is complete (docs/languages.md).
#include <fmt/ranges.h>

#include "cook/kitchen.h"
#include "cook/ui_packages.h"
#include "engine/assets/files.h"
#include "foundation/texts/langue_code.h"
#include "toolkit/text/table_checker.h"

namespace quindle::cook {
namespace {

using Texts = std::set<std::string>;

// Adds the literal of every call of that function in the source file.
void CollectLiterals(std::string_view code, std::string_view call, Texts& texts) {
    for (size_t at = code.find(call); at != code.npos; at = code.find(call, at + 1)) {
        // Without this test the end of "value_(" would pass for a call of "_(". The cast matters
        // because isalnum is undefined for negative characters.
        const bool endsLongerName = at > 0 && std::isalnum(static_cast<unsigned char>(code[at - 1]));
        const size_t open = code.find_first_not_of(" \n", at + call.size());
        // A call whose argument is not a literal, such as a variable or the function's own
        // declaration, adds nothing.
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

void CheckTable(Kitchen& kitchen, const std::string& name, const Texts& wanted, bool mustBeComplete) {
    // Each table has its own step, so a missing or faulty one does not hide the faults of the
    // next.
    kitchen.Attempt(fmt::format("resources/{}.xml", name), [&] {
        const auto faults = ui::FaultsOfTable(kitchen.SourceNamed(name).text, wanted, mustBeComplete);
        // The faults go in as an argument, so that braces in a text are not read as format fields.
        if (!faults.empty()) throw ContentError("{}", fmt::join(faults, "; "));
    });
}

void CheckLanguages(Kitchen& kitchen) {
    const Texts codeTexts = CodeTexts();
    const Texts uiTexts = UiTexts();
    for (const std::string& code : LangueTool::ChoosableCodes()) {
        CheckTable(kitchen, fmt::format("Langue/{}_code", code), codeTexts, true);
        // Only the en_US table of UI texts is let off being complete; the en_US table of code
        // texts is not.
        CheckTable(kitchen, fmt::format("Langue/{}_ui", code), uiTexts, code != LangueCode::en_US);
    }
}

REGISTER_CHECK(CheckLanguages);

}  // namespace
}  // namespace quindle::cook
