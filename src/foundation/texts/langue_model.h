// The language of this run and its two tables: "Langue/CODE_code" for the texts that code writes, and "Langue/CODE_ui"
// for those of the layouts. The preload window chooses the language once; game code reads texts through GameText.
#pragma once

#include "foundation/base/singleton.h"
#include "foundation/texts/langue_code.h"

namespace quindle {

struct CustomFontConfig {
    static constexpr const char* FONT_SUPPORT = "th";
    static constexpr const char* FONT_DEF = "LilitaOne";

    // Sets the toolkit's default font for the present language.
    static void ValidateFontByLangCode();
};

class LangueModel : public SingletonBase<LangueModel> {
public:
    static constexpr const char* PREFS_KEY_LANGUE = "langue_code";

    // Takes the system's language, sets the font and loads both tables.
    void Init();
    // For what shows before Init, the title and the consent screen: gives only the toolkit the system's language.
    static void TranslateFirstScreens();
    // A table that is missing or broken is reported and leaves the one before it in place.
    void LoadLangue();
    void LoadCodeText();
    void LoadUIText();
    // Stores the choice; the tables are not reloaded.
    void ChangeLangue(const std::string& code);

    const std::string& langueCode() const { return _langueCode; }
    const std::string& isoCode() const { return _isoCode; }

    // The table's entry, or else the source itself.
    std::string TransCodeText(std::string_view source) const { return Translate(_dicCodeText, source); }
    std::string TransTemplateText(std::string_view source) const { return Translate(_dicTemplateText, source); }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    static std::string Translate(const Table& table, std::string_view source);

    std::string _langueCode = LangueCode::zh_CN;
    std::string _isoCode = LangueCode::zh_CN;
    Table _dicCodeText;
    Table _dicTemplateText;
};

}  // namespace quindle
