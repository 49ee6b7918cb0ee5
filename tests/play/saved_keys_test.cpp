// Every key that the game writes is one that the salvage of a damaged save knows as the game's: played in both modes,
// through the windows and services that store a choice, and then with each name one bit off and the key index gone,
// the save keeps every value under its key.
#include "engine/assets/files.h"
#include "play/game.h"
#include "support/save_file.h"

namespace quindle {
namespace {

// Written only once the game has got that far: a run won, the park visited, a choice of a window or a service
// stored. The game below is played far enough for each.
constexpr const char* kWrittenOnTheWay[] = {
    "cur_lv",
    "rides_inst",
    "vibrate",
    "offline_consent",
    "zenkora_google_install",
    "zenkora_fb_link_cache",
    "zenkora_total_accumulate_paid",
    "zenkora_ad_profile_info",
};

// Every row, as SQLite reads it.
PrefTable RowsOf(const std::filesystem::path& save) {
    const Rows read = SaveFile(save, SQLITE_OPEN_READONLY).Query("SELECT key, value FROM prefs").value();
    PrefTable rows;
    for (const auto& row : read) rows.emplace(std::get<std::string>(row.at(0).value()), row.at(1).value());
    return rows;
}

// Gives every row the name that is its own with the lowest bit of the last letter flipped.
void DamageEachName(const std::filesystem::path& save, const PrefTable& rows) {
    SaveFile file(save);
    sqlite3_stmt* rename = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(file.get(), "UPDATE prefs SET key = ?1 WHERE key = ?2", -1, &rename, nullptr),
              SQLITE_OK);
    for (const auto& [key, value] : rows) {
        std::string damaged = key;
        damaged.back() ^= 1;
        sqlite3_bind_text(rename, 1, damaged.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(rename, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(rename), SQLITE_DONE) << key;
        EXPECT_EQ(sqlite3_changes(file.get()), 1) << key;
        sqlite3_reset(rename);
    }
    sqlite3_finalize(rename);
}

TEST(SavedKeys, EachKeyThatAPlayedGameWritesIsKeptUnderItsNameOneBitOff) {
    Game game;
    game.WriteSettings(
        R"({"country": "DE", "referrer": "utm_source=a&utm_campaign=b", "deep_link": "quindle://park"})");
    game.WaitForWindow("@consent");
    game.Do("tap @consent/btnAccept");
    game.Boot();
    for (const char* button : {"btnSetting", "btnMute", "btnVibrate", "btnSetting"}) {
        game.Do("tap {}", button);
        game.Wait(0.6f);
    }
    game.Do("play game 600");
    game.Quit();

    const std::filesystem::path save = game.folder() / "prefs.db";
    const PrefTable written = RowsOf(save);
    for (const char* key : kWrittenOnTheWay) EXPECT_TRUE(written.contains(key)) << key << " was never written";
    DamageEachName(save, written);
    const auto indexPages = SaveFile(save, SQLITE_OPEN_READONLY).Pages(kKeyIndex);
    std::string bytes = ReadFile(save).value();
    for (const auto& [page, type] : indexPages) ZeroPage(bytes, page);
    WriteFile(save, bytes);

    // The launch salvages the save before the game has written anything.
    game.Do("log");
    game.Kill();
    ExpectEveryKeyKept(RowsOf(save), written);
}

}  // namespace
}  // namespace quindle
