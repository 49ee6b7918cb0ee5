/*
 * Checks how the game picks its language, what it logs when it cannot follow the system, and how
 * texts are looked up and filled in. The tests override the device's language and the country,
 * start the language model again and read the result from it or from the text helpers. That model
 * is a single shared instance, so what one language loaded can still be there for the next, and
 * the order of the languages matters.
 */
#include "engine/platform/device.h"
#include "foundation/texts/game_text.h"
#include "foundation/texts/langue_model.h"
#include "support/test_world.h"
#include "toolkit/string_source.h"

namespace quindle {
namespace {

TEST(Language, FollowsTheSystem) {
    // Static, because the lambda stored in LangueTool has no capture and stays there after the
    // test.
    static std::string country;
    // An empty country stands for a lookup that fails: it throws, and the choice has to go on
    // without a country.
    LangueTool::countryCode = [] { return country.empty() ? throw std::runtime_error("no helper") : country; };
    // From Japanese on, the rows show that the game's own fonts write each language that it speaks.
    const struct {
        const char *system, *country, *code, *iso, *font;
    } cases[] = {{"it", "IT", "en_US", "en_US", "LilitaOne"},
                 {"it", "MY", "ms", "ms", "LilitaOne"},
                 {"it", "", "en_US", "en_US", "LilitaOne"},
                 {"zh", "MY", "zh_TW", "zh_TW", "LilitaOne"},
                 {"pt-PT", "PT", "pt", "pt_BR", "LilitaOne"},
                 {"th", "TH", "th", "th", "th"},
                 {"ja", "JP", "ja", "ja_JP", "LilitaOne"},
                 {"ko", "KR", "ko", "ko_KR", "LilitaOne"},
                 {"zh-Hans", "CN", "zh_CN", "zh_CN", "LilitaOne"},
                 {"zh-Hant", "TW", "zh_TW", "zh_TW", "LilitaOne"},
                 {"ru", "RU", "ru", "ru", "LilitaOne"},
                 {"vi", "VN", "vi", "vi", "LilitaOne"},
                 {"tr", "TR", "tr", "tr", "LilitaOne"},
                 {"de", "DE", "de", "de", "LilitaOne"},
                 {"fr", "FR", "fr", "fr", "LilitaOne"},
                 {"es", "ES", "es", "es_ES", "LilitaOne"}};
    // For an unsupported language the country decides: "it" gives Malay in Malaysia and English
    // elsewhere. A supported one wins over the country, so "zh" in Malaysia stays Chinese. The ISO
    // code can be longer than the game's own, as with "pt" and "pt_BR".
    for (const auto& each : cases) {
        Device::OverrideLanguage(each.system);
        country = each.country;
        LangueModel::inst()->Init();
        EXPECT_EQ(LangueModel::inst()->langueCode(), each.code) << each.system;
        EXPECT_EQ(LangueModel::inst()->isoCode(), each.iso);
        EXPECT_EQ(ui::Strings::DefaultFont(), each.font);
    }
}

TEST(Language, OneThatTheGameDoesNotSpeakIsSaidOnceInTheLog) {
    static std::string country;
    LangueTool::countryCode = [] { return country; };
    const struct {
        const char *system, *country, *log;
    } cases[] = {{"ar", "", "There are no texts in العربية (\"ar\"), so the game is in English instead"},
                 {"nl-BE", "BE", "There are no texts in Nederlands (\"nl-BE\"), so the game is in English instead"},
                 {"xx", "MY", "There are no texts in \"xx\", so the game is in Melayu instead"},
                 {"ms", "SG", "Melayu (\"ms\") is played only in Malaysia, so the game is in English instead"},
                 {"ms", "MY", nullptr},
                 {"en-GB", "GB", nullptr},
                 {"de", "DE", nullptr},
                 {"", "", nullptr}};
    for (const auto& each : cases) {
        LogCapture log;
        Device::OverrideLanguage(each.system);
        country = each.country;
        // The first screens are translated twice and the model is started after that, yet the line
        // may appear just once.
        for (int i = 0; i < 2; ++i) LangueModel::inst()->TranslateFirstScreens();
        LangueModel::inst()->Init();
        // A null log marks the rows where silence is expected, such as "en-GB", which English
        // serves, or no system language at all.
        if (each.log) {
            EXPECT_THAT(log.lines, ::testing::ElementsAre(each.log)) << each.system;
        } else {
            EXPECT_THAT(log.lines, ::testing::IsEmpty()) << each.system;
        }
    }
}

TEST(Language, TablesSurviveTheirFlaws) {
    // The German table has stray text, a comment, a repeated key, an entry without text and one
    // without a key. The first "MAX" wins, "LEVEL UP" falls back to its original, and the keyless
    // text is filed under the empty key.
    UseContent({{"Langue/de_code", R"(<?xml version="1.0"?><any> stray <!-- note -->
                    <a original="MAX">Höchststufe</a><b original="MAX">second</b><c original="LEVEL UP"/><d>keyless</d></any>)"},
                {"Langue/de_ui", R"(<resources><string original="Play">Spielen</string></resources>)"},
                {"Langue/fr_code", R"(<any><a original="MAX">broken</any>)"}});
    LogCapture log;
    // German has to come first. The French code table is malformed and its ui table is absent, so
    // the German texts stay in use and the same expectations hold for both.
    for (const char* language : {"de", "fr"}) {
        Device::OverrideLanguage(language);
        LangueModel::inst()->Init();
        EXPECT_EQ(GameText::STAR_1(), "Höchststufe");
        EXPECT_EQ(GameText::STAR_7(), "LEVEL UP");
        EXPECT_EQ(GameText::_(""), "keyless");
        EXPECT_EQ(ui::Strings::Translate("Play"), "Spielen");
    }
    EXPECT_EQ(log.Count("un find langue code text @fr"), 1);
    EXPECT_EQ(log.Count("un find langue ui text @fr"), 1);
}

TEST(GameText, EnglishReplacesTheChineseSources) {
    Device::OverrideLanguage("en");
    LangueModel::inst()->Init();
    EXPECT_EQ(GameText::Format(GameText::STAR_3(), 4), "Unlocks at level 4");
    // Placeholders go by number, not by position. One without an argument and a lone brace stay as
    // written.
    EXPECT_EQ(GameText::Format("{1} {0} {2} {", "a", 2), "2 a {2} {");
    // Below an hour the form is minutes and seconds; from 3600 on it is hours and minutes.
    EXPECT_EQ(GameTool::FormatSecond(3599), "59:59");
    EXPECT_EQ(GameTool::FormatSecond(3600), "01h00m");
}

}  // namespace
}  // namespace quindle
