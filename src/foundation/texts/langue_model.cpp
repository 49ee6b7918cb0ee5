/*
 * Chooses the run's language from the system and feeds it to two consumers: the model's own map,
 * which answers lookups by source text, and the toolkit, which gets a font, a language tag and the
 * raw layout table. Both tables pass through one loader that parses them first, so a bad file
 * replaces nothing. The language code has to be set before the fonts and tables, which are chosen
 * by it.
 */
#include "foundation/texts/langue_model.h"

#include <pugixml.hpp>

#include "engine/storage/prefs.h"
#include "foundation/packs/asset_manager.h"
#include "toolkit/string_source.h"

namespace quindle {
namespace {

// Reads the table of that kind, "code" or "ui", into the document. Null, with a warning, when it is missing or broken.
AssetRef<TextAsset> LoadTable(const std::string& code, std::string_view kind, pugi::xml_document& document) {
    // For code "pt" and kind "ui" this asks for "Langue/pt_ui".
    const auto table = AssetManager::LoadResource<TextAsset>(fmt::format("Langue/{}_{}", code, kind));
    if (table) {
        const pugi::xml_parse_result parsed = document.load_string(table->text.c_str());
        if (parsed) return table;
        Log::Warning("{} is broken at byte {}: {}", table->path, parsed.offset, parsed.description());
    }
    // A broken table gets here as well, so it logs both its parse error and this line.
    Log::Warning("un find langue {} text @{}", kind, code);
    return nullptr;
}

void UseFontsOf(const std::string& code) {
    ui::Strings::SetDefaultFont(code == LangueCode::th ? CustomFontConfig::FONT_SUPPORT : CustomFontConfig::FONT_DEF);
    // Only Traditional Chinese is renamed for the toolkit; other codes pass unchanged.
    ui::Strings::SetLanguage(code == LangueCode::zh_TW ? "zh-tw" : code);
}

void UseUITableOf(const std::string& code) {
    pugi::xml_document document;
    // The parsed document serves only as a check here: the toolkit is given the text itself.
    if (const auto table = LoadTable(code, "ui", document)) ui::Strings::SetSource(table->text);
}

}  // namespace

void CustomFontConfig::ValidateFontByLangCode() {
    UseFontsOf(LangueModel::inst()->langueCode());
}

void LangueModel::TranslateFirstScreens() {
    const std::string code = LangueTool::GetSystemDefaultLangue();
    UseFontsOf(code);
    UseUITableOf(code);
}

void LangueModel::Init() {
    _langueCode = LangueTool::GetSystemDefaultLangue();
    _isoCode = LangueCode::Code2Iso(_langueCode);
    // Reads the code back through the singleton, so _langueCode must already be set.
    CustomFontConfig::ValidateFontByLangCode();
    LoadLangue();
}

void LangueModel::LoadLangue() {
    LoadCodeText();
    LoadUIText();
}

void LangueModel::LoadCodeText() {
    pugi::xml_document document;
    if (!LoadTable(_langueCode, "code", document)) return;
    // Cleared only after the new table has parsed, which keeps the old texts on failure.
    _dicCodeText.clear();
    for (const pugi::xml_node entry : document.last_child()) {
        const std::string_view shown = entry.first_child().value();
        // An entry without text is left out, so its lookup falls back to the source instead of
        // showing nothing. For a repeated original the first entry stays, as emplace does not
        // overwrite.
        if (!shown.empty()) _dicCodeText.emplace(entry.attribute("original").value(), shown);
    }
}

void LangueModel::LoadUIText() {
    UseUITableOf(_langueCode);
}

void LangueModel::ChangeLangue(const std::string& code) {
    if (code == _langueCode) return;
    _langueCode = code;
    Prefs::SetString(PREFS_KEY_LANGUE, code);
}

std::string LangueModel::Translate(const Table& table, std::string_view source) {
    const auto entry = table.find(source);
    return entry == table.end() ? std::string(source) : entry->second;
}

}  // namespace quindle
