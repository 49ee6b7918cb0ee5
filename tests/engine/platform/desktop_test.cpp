#include "engine/platform/desktop.h"

#include <gtest/gtest.h>

namespace quindle {
namespace {

TEST(Desktop, ARefusalIsWrappedBetweenWordsAndALongPathAfterItsSlashes) {
    struct Case {
        std::string_view text;
        size_t columns;
        std::string_view wrapped;
    };
    for (const Case& test : std::initializer_list<Case>{
             {"The game needs a font.", 40, "The game needs a font."},
             {"The game needs a font to write with.", 16, "The game needs a\nfont to write\nwith."},
             {"The save /home/player/prefs.db cannot be opened.", 24,
              "The save\n/home/player/prefs.db\ncannot be opened."},
             {"The save /home/a-player/.local/share/BusQuindle/prefs.db is bad.", 20,
              "The save\n/home/a-player/\n.local/share/\nBusQuindle/prefs.db\nis bad."},
             // A word with no slash is cut where the line ends; a letter of UTF-8 counts once.
             {"ab Ärgerlichkeitenkasten", 8, "ab\nÄrgerlic\nhkeitenk\nasten"},
         }) {
        EXPECT_EQ(Desktop::WrapLines(test.text, test.columns), test.wrapped) << test.text;
    }
}

}  // namespace
}  // namespace quindle
