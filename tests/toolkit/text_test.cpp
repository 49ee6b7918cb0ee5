/*
 * Follows a text from the layout through the string source and its markup to glyphs placed in a
 * box. The layout tests set a text on a node and read its Layout, which holds the lines, the scale
 * and the placed pieces. Tables of translations are checked as plain strings, without a node.
 * Several tests run through a list of cases, where the words or a trace say which one failed.
 */
#include "test_layouts.h"
#include "toolkit/layout/package_checker.h"
#include "toolkit/string_source.h"
#include "toolkit/text/table_checker.h"
#include "toolkit/text/text_layout.h"

namespace quindle::ui {
namespace {

TEST(Text, LayoutTextsFollowTheStringSourceAndFillTheirVariables) {
    Panel* screen = ShowScreen(R"("children": [{"name": "rent", "text": "For {dur=5} min"}, {"text": "x2"},
        {"name": "ok", "item": "Button", "title": "Go"}, {"name": "coded", "text": ""}])");
    // The text "x2" and the empty one are not among the texts to translate.
    EXPECT_THAT(TextsOf(*Package::Find("Test")), ::testing::ElementsAre("For {dur=5} min", "Go"));
    Text* rent = screen->GetChild<Text>("rent");
    screen->GetChild("coded")->SetText("Go");
    // Without a value of its own, the variable takes the default written in the text, 5.
    EXPECT_EQ(rent->text(), "For 5 min");

    ASSERT_TRUE(Strings::SetSource(R"(<resources><string original="Go">Los</string>
        <string original="For {dur=5} min">{dur} Min. lang</string></resources>)"));
    // A source that cannot be read is refused, and the one before it stays in force, as the German
    // texts below show.
    EXPECT_FALSE(Strings::SetSource("<resources><str"));
    rent->SetVar("dur", "9");
    EXPECT_EQ(rent->text(), "9 Min. lang");
    EXPECT_EQ(screen->GetChild("ok")->text(), "Los");
    // A text set by code is shown as it is, though the source has an entry for the same word.
    EXPECT_EQ(screen->GetChild("coded")->text(), "Go");
}

TEST(Text, EveryScriptHasGlyphsAndFitsItsBox) {
    // The long German word has no place to break and must shrink to fit on one line. The Thai text
    // marks its words with zero-width spaces, as the script writes none.
    const std::pair<const char*, int> textsAndLines[] = {
        {"Go", 1},
        {"Bring more tourists here", 2},
        {"Donaudampfschifffahrtsgesellschaft", 1},
        {"Привезите больше туристов", 2},
        {"もっと観光客を連れてこよう！", 2},
        {"พานักท่องเที่ยว\u200bมาเพิ่ม\u200bได้เลย\u200bตอนนี้", 2},
        {"더 많은 관광객을 데려오세요", 2},
    };
    Text* text = ShowScreen(R"("children": [{"name": "t", "text": "", "size": [260, 72]}])")->GetChild<Text>("t");
    for (const auto& [words, lines] : textsAndLines) {
        SCOPED_TRACE(words);
        text->SetText(words);
        const TextLayout& layout = text->Layout();
        EXPECT_EQ(layout.lineCount, lines);
        EXPECT_GT(layout.scale, 0.4f);
        for (const auto& [piece, pen] : layout.pieces) {
            // Glyph 0 is what a font gives for a character it lacks.
            EXPECT_NE(piece->glyph, 0u);
            // The advance is stored unscaled, so it is multiplied by the layout's scale to find
            // the right end of the piece. A tenth of a unit is allowed for rounding.
            EXPECT_TRUE(pen.x >= -0.1f && pen.x + piece->advance * layout.scale <= 260.1f && pen.y <= 72);
        }
    }
}

TEST(Text, LinesAreBalancedAndBreakOnlyWhereATextMarksItsWords) {
    const std::pair<const char*, int> textsAndGlyphsOnTheFirstLine[] = {
        {"oo oo oo oo oo oo", 8}, {"一二三四五六七八九十", 5}, {"一二三\u200b四五六七八九十", 3}};
    Text* text = ShowScreen(R"("children": [{"name": "t", "text": "", "size": [260, 72]}])")->GetChild<Text>("t");
    for (const auto& [words, glyphs] : textsAndGlyphsOnTheFirstLine) {
        text->SetText(words);
        const auto& placed = text->Layout().pieces;
        // Pieces on one line share the pen's height, so those level with the first piece are its
        // line.
        const auto isOnFirstLine = [&](const TextLayout::Placed& each) { return each.pen.y == placed[0].pen.y; };
        EXPECT_EQ(std::ranges::count_if(placed, isOnFirstLine), glyphs) << words;
    }
}

TEST(Text, TheTableCheckNamesEachKindOfFault) {
    const std::set<std::string> wanted = {"[u]{0}[/u] of {1}"};
    const auto entry = [](const char* shown) {
        return fmt::format(R"(<s original="[u]{{0}}[/u] of {{1}}">{}</s>)", shown);
    };
    // A translation may change the order of the placeholders and add a line break without being at
    // fault.
    const std::string sound = entry("{1}の&lt;br>[u]{0}[/u]");
    EXPECT_THAT(FaultsOfTable("<t>" + sound + "</t>", wanted, true), ::testing::IsEmpty());
    // With the last argument false, an empty table is accepted. With true, the same gap is the
    // first fault listed below.
    EXPECT_THAT(FaultsOfTable("<t/>", wanted, false), ::testing::IsEmpty());

    const std::pair<std::string, const char*> entriesAndFaults[] = {
        {"", "is missing"},
        {sound + sound, "twice"},
        {sound + R"(<s original="Old">Alt</s>)", "not used"},
        {entry(""), "is empty"},
        {entry("[u]{0}[/u] von {0}"), "placeholders"},
        {entry("[u]{0} von {1}"), "markup"},
        {entry("[u]{0}[/u] &#x10FFFD; {1}"), "U+10FFFD"},
        {"<s>", "at byte"},
    };
    for (const auto& [entries, fault] : entriesAndFaults) {
        // One entry may raise more than one fault, so it is enough that the expected one is among
        // them.
        EXPECT_THAT(FaultsOfTable("<t>" + entries + "</t>", wanted, true),
                    ::testing::Contains(::testing::HasSubstr(fault)));
    }
}

TEST(Text, RichTextReadsMarkupAndKeepsOtherBrackets) {
    Text* text = ShowScreen(R"("children": [{"name": "t", "rich": "", "size": 600}])")->GetChild<Text>("t");
    text->SetText("a[color=#ff0000][size=50]b[/size][/color]<br>[img]gem[/img][c]\xff");
    const TextLayout& layout = text->Layout();
    EXPECT_EQ(layout.lineCount, 2);
    // The seven are "a", "b", the picture, the three characters of "[c]", which is no known tag,
    // and one for the invalid byte at the end.
    ASSERT_EQ(layout.pieces.size(), 7u);
    EXPECT_EQ(layout.pieces[1].piece->style.color, Color::Hex(0xff0000));
    EXPECT_EQ(layout.pieces[1].piece->style.fontSize, 50);
    EXPECT_TRUE(layout.pieces[2].piece->art);
    // The closing tag has ended the red, so what follows has no colour of its own.
    EXPECT_FALSE(layout.pieces[3].piece->style.color);
}

}  // namespace
}  // namespace quindle::ui
