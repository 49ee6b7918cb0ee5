/*
 * Checks what the saved values become when they are read back: lists in their stored text, money
 * moved from an older save, the day count since the install and the daily reset. The tests write a
 * state straight into the preferences, run the model over it and read the result. Damaged values
 * stand beside good ones in all four, since a save may hold either.
 */
#include "foundation/saved/daily_reset_model.h"
#include "foundation/saved/data_version_update_tool.h"
#include "foundation/saved/game_model.h"
#include "foundation/saved/prefs_json.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

TEST(PrefsJson, ListsHaveTheirStoredFormAndDamageReadsAsAbsent) {
    PrefsJsonUtil::SetList<int>("list", {3, 5});
    EXPECT_EQ(Prefs::GetString("list"), R"({"Items":[3,5]})");
    EXPECT_THAT(PrefsJsonUtil::GetList<int>("list"), Optional(ElementsAre(3, 5)));
    // An empty list is still a stored list: it reads back as present and empty, unlike the damaged
    // texts below, which read as absent.
    PrefsJsonUtil::SetList<int>("list", {});
    EXPECT_THAT(PrefsJsonUtil::GetList<int>("list"), Optional(IsEmpty()));

    for (const char* text : {"", "{}", "{\"Items\":[3,", R"({"Items":["a"]})", "[3]", "null"}) {
        Prefs::SetString("list", text);
        EXPECT_EQ(PrefsJsonUtil::GetList<int>("list"), std::nullopt) << text;
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(DataVersion, OnlyAnOlderSaveHasItsMoneyMoved) {
    const struct {
        PrefValue version;
        int coins;
        // Version 1 with 350 coins replaces the big count of "900". No coins, a current version,
        // an unreadable one or an absurdly low one leave it alone.
        const char* money;
    } cases[] = {{int64_t{1}, 350, "350"},
                 {int64_t{1}, 0, "900"},
                 {int64_t{2}, 350, "900"},
                 {"damaged", 350, "900"},
                 {int64_t{-2'000'000'000}, 350, "900"}};
    for (const auto& [version, coins, money] : cases) {
        Prefs::Set("DataUpdateVersion", version);
        Prefs::SetInt("coin_cnt", coins);
        Prefs::SetString("coin_cnt_big", "900");
        DataVersionUpdateTool::inst()->DoDataUpdate();
        EXPECT_EQ(Prefs::GetString("coin_cnt_big"), money);
        EXPECT_EQ(Prefs::GetInt("DataUpdateVersion", 2), 2);
    }
}

TEST(GameModel, CountsDaysSinceTheInstall) {
    GameModel& model = *GameModel::inst();
    const int64_t now = TimeUtils::UtcSecond();
    // The first day lasts 86400 seconds, so an age of 86399 is day 1 and 86400 is day 2. An
    // install in the future, as after a clock set back, counts as day 1.
    for (const auto& [age, day] : {std::pair(86399, 1), {86400, 2}, {-500000, 1}}) {
        Prefs::SetString("installation_utc", std::to_string(now - age));
        model.InitInstallUtc();
        EXPECT_EQ(model.InstallDay(), day);
        EXPECT_FALSE(model.Is1stInitall());
    }
    // A time that cannot be read is replaced by the present one.
    Prefs::SetString("installation_utc", "12 o'clock");
    model.InitInstallUtc();
    EXPECT_EQ(Prefs::GetString("installation_utc"), std::to_string(now));
}

TEST(DailyResetModel, StartsAfreshOnEachLaterLocalDay) {
    // POSIX zones count westward, so JST-9 lies nine hours ahead of UTC, and local midnight comes
    // nine hours before that of UTC.
    setenv("TZ", "JST-9", 1);
    tzset();
    const uint32_t midnight = TimeUtils::ToUtcSecond("2026-05-05") - 9 * 3600;
    Time::UseVirtualClock(midnight + 60);
    DailyResetModel& model = *DailyResetModel::inst();
    // The clock stands a minute past midnight. A login at midnight is today's; one 60 seconds
    // earlier is yesterday's and adds a day. A login five days ahead changes nothing.
    for (const auto& [lastLogin, days] : {std::pair(0, 0), {-60, 1}, {-3 * 86400, 3}, {5 * 86400, 0}}) {
        DailyData::Save({.LoginDay = 4, .LastLoginUtc = midnight + lastLogin, .JoinGameCnt = 2, .HasSign = 1});
        model.DailyInitData();
        EXPECT_EQ(DailyData::FetchCache()->LoginDay, 4 + days);
        EXPECT_EQ(model.JoinGameCnt(), days > 0 ? 0 : 2);
        EXPECT_EQ(model.HasSignIn(), days == 0);
    }
    EXPECT_FALSE(model.bFirstLogin());

    Prefs::SetString("daily_reset", "{broken");
    // A broken record starts again at login day 1.
    model.DailyInitData();
    EXPECT_EQ(model.LoginDay(), 1);
}

}  // namespace
}  // namespace quindle
