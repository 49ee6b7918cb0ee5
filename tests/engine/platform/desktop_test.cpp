#include "engine/platform/desktop.h"

#include <gtest/gtest.h>

namespace quindle {
namespace {

TEST(Desktop, ARefusalIsWrappedByColumnsBetweenWordsAndALongPathAfterItsSlashes) {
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
             // An East Asian wide letter takes two columns, and is never split.
             {"The save /ホーム/山田太郎/セーブデータ/prefs.db is bad.", 14,
              "The save\n/ホーム/\n山田太郎/\nセーブデータ/\nprefs.db is\nbad."},
             {"ab セーブデータ", 5, "ab\nセー\nブデ\nータ"},
             // A combining mark takes none, and stays on its letter.
             {"ไปที่นี่ ok", 6, "ไปที่นี่\nok"},
             {"ที่นี่ที่นี่", 3, "ที่นี่ที่\nนี่"},
         }) {
        EXPECT_EQ(Desktop::WrapLines(test.text, test.columns), test.wrapped) << test.text;
    }
}

}  // namespace
}  // namespace quindle
