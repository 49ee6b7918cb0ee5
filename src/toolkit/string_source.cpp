/*
 * Holds the interface's language as shared state: a table from English text to translation, a font
 * name and a language tag. Successful changes raise the version, which Text and Font compare with
 * the one they last saw to notice that their shaped text or font list is stale.
 */
#include "toolkit/string_source.h"

#include <map>
#include <pugixml.hpp>

#include "engine/core/log.h"

namespace quindle::ui::Strings {
namespace {

std::map<std::string, std::string, std::less<>> translations;
std::string defaultFont;
std::string language = "en";
int version = 0;

}  // namespace

bool SetSource(std::string_view xml) {
    pugi::xml_document document;
    // pugixml reports an empty source as an error too, but that one is let through and leaves the
    // table empty.
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result && !xml.empty()) {
        Log::Error("The UI's string source cannot be read: {}", result.description());
        return false;
    }
    translations.clear();
    for (const pugi::xml_node entry : document.document_element().children()) {
        // An entry without text is skipped, so Translate falls back to the English. Of two entries
        // for one text the later wins.
        if (!entry.text().empty()) translations[entry.attribute("original").value()] = entry.text().get();
    }
    ++version;
    return true;
}

std::string Translate(std::string_view english) {
    const auto found = translations.find(english);
    return found == translations.end() ? std::string(english) : found->second;
}

bool Has(std::string_view english) {
    return translations.contains(english);
}

void SetDefaultFont(std::string_view name) {
    defaultFont = name;
    ++version;
}

const std::string& DefaultFont() {
    return defaultFont;
}

void SetLanguage(std::string_view tag) {
    language = tag;
    ++version;
}

const std::string& Language() {
    return language;
}

int Version() {
    return version;
}

}  // namespace quindle::ui::Strings
