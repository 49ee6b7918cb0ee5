#include "test_layouts.h"
#include "toolkit/layout/package_checker.h"
#include "toolkit/string_source.h"
#include "toolkit/text/text_layout.h"

namespace quindle::ui {
namespace {

TEST(Text, LayoutTextsFollowTheStringSourceAndFillTheirVariables) {
    Panel* screen = ShowScreen(R"("children": [{"name": "rent", "text": "For {dur=5} min"}, {"text": "x2"},
        {"name": "ok", "item": "Button", "title": "Go"}, {"name": "coded", "text": ""}])");
    EXPECT_THAT(TextsOf(*Package::Find("Test")), ::testing::ElementsAre("For {dur=5} min", "Go"));
    Text* rent = screen->GetChild<Text>("rent");
    screen->GetChild("coded")->SetText("Go");
    EXPECT_EQ(rent->text(), "For 5 min");

    ASSERT_TRUE(Strings::SetSource(R"(<resources><string original="Go">Los</string>
        <string original="For {dur=5} min">{dur} Min. lang</string></resources>)"));
    EXPECT_FALSE(Strings::SetSource("<resources><str"));
    rent->SetVar("dur", "9");
    EXPECT_EQ(rent->text(), "9 Min. lang");
    EXPECT_EQ(screen->GetChild("ok")->text(), "Los");
    EXPECT_EQ(screen->GetChild("coded")->text(), "Go");
}

TEST(Text, EveryScriptHasGlyphsAndFitsItsBox) {
    const std::pair<const char*, int> textsAndLines[] = {
        {"Go", 1},
        {"Bring more tourists here", 2},
        {"Donaudampfschifffahrtsgesellschaft", 1},
        {"Привезите больше туристов", 2},
        {"もっと観光客を連れてこよう！", 2},
        {"พานักท่องเที่ยวมาเพิ่มได้เลยตอนนี้", 2},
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
            EXPECT_NE(piece->glyph, 0u);
            EXPECT_TRUE(pen.x >= -0.1f && pen.x + piece->advance * layout.scale <= 260.1f && pen.y <= 72);
        }
    }
}

TEST(Text, RichTextReadsMarkupAndKeepsOtherBrackets) {
    Text* text = ShowScreen(R"("children": [{"name": "t", "rich": "", "size": 600}])")->GetChild<Text>("t");
    text->SetText("a[color=#ff0000][size=50]b[/size][/color]<br>[img]gem[/img][c]\xff");
    const TextLayout& layout = text->Layout();
    EXPECT_EQ(layout.lineCount, 2);
    ASSERT_EQ(layout.pieces.size(), 7u);
    EXPECT_EQ(layout.pieces[1].piece->style.color, Color::Hex(0xff0000));
    EXPECT_EQ(layout.pieces[1].piece->style.fontSize, 50);
    EXPECT_TRUE(layout.pieces[2].piece->art);
    EXPECT_FALSE(layout.pieces[3].piece->style.color);
}

}  // namespace
}  // namespace quindle::ui
