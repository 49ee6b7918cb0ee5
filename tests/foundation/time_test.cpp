/*
 * Checks the timers, the cached clock, the calendar arithmetic and the formatting of durations.
 * Time moves only as the tests say, through steps handed to the timer manager or a virtual clock,
 * which is why exact times can be expected.
 */
#include "foundation/time/time_formatter.h"
#include "foundation/time/time_manager.h"
#include "foundation/time/time_utils.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

// A timer's owner that notes the playing time of its ticks, or throws, to show what a failing
// callback does.
struct Clockwork : Object {
    void Tick() { ticks.push_back(TimeManager::GetPlayingTime()); }
    void Break() { throw std::runtime_error("broken"); }

    std::vector<float> ticks;
};

void Advance(float deltaTime, int frames) {
    for (int i = 0; i < frames; ++i) TimeManager::Update(deltaTime);
}

TEST(TimeManager, CarriesOvershootButDoesNotCatchUp) {
    Clockwork owner;
    TimeManager::Add(1, {&owner, &Clockwork::Tick}, 5);
    Advance(0, 9);
    // Steps of 0.75 reach 1.5, tick, and carry 0.5; at 2.25 they tick and carry 0.25; at 3 they
    // tick exactly.
    Advance(0.75f, 4);
    // Five intervals pass in one step but give a single tick, at 8. The one at 8.25 is the fifth
    // and last allowed, so the other small steps add none.
    Advance(5, 1);
    Advance(0.25f, 20);
    EXPECT_THAT(owner.ticks, ElementsAre(1.5f, 2.25f, 3, 8, 8.25f));
}

TEST(TimeManager, RemovesByCallbackTargetFailureAndDeath) {
    Clockwork twice, targeted, broken;
    auto dying = std::make_unique<Object>();
    for (int i = 0; i < 2; ++i) TimeManager::Add(1, {&twice, &Clockwork::Tick}, true);
    TimeManager::Add(1, {&targeted, &Clockwork::Tick}, true, &targeted);
    TimeManager::Add(1, {&targeted, &Clockwork::Tick}, true, dying.get());
    TimeManager::Add(1, {&broken, &Clockwork::Break}, true);
    TimeManager::Add(1, {&broken, &Clockwork::Tick}, true);

    // With false the call returns 2 and yet leaves one of the two timers, which ticks three times
    // below.
    EXPECT_EQ(TimeManager::Remove({&twice, &Clockwork::Tick}, false), 2);
    TimeManager::Remove(&targeted);
    // A null target matches none of the timers that were added without one.
    TimeManager::Remove(static_cast<Object*>(nullptr));
    // The timer aimed at this object goes with it, though the callback's own owner lives on.
    dying.reset();
    Advance(1, 3);
    EXPECT_EQ(twice.ticks.size(), 3u);
    EXPECT_EQ(targeted.ticks.size(), 0u);
    EXPECT_EQ(broken.ticks.size(), 3u);
    // The throwing timer is dropped after its first error, while the other timer of the same owner
    // keeps ticking.
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST(TimeUtils, TheSecondIsCachedForATenth) {
    Time::UseVirtualClock(1000.97);
    EXPECT_EQ(TimeUtils::UtcSecond(), 1000u);
    // The clock now reads 1001.02, but the cached second is just 0.05 old. After a further 0.1 it
    // has expired and 1001 is read.
    Time::AdvanceVirtualClock(0.05);
    EXPECT_EQ(TimeUtils::UtcSecond(), 1000u);
    Time::AdvanceVirtualClock(0.1);
    EXPECT_EQ(TimeUtils::UtcSecond(), 1001u);
}

TEST(TimeUtils, TheDayBeginsAtTrueLocalMidnight) {
    // The hour is counted from UTC midnight of the date. Summer time in the first zone is two
    // hours ahead, hence -2; on the day of the change midnight still falls in winter time, hence
    // -1.
    const struct {
        const char* zone;
        const char* date;
        int beginsAtUtcHour;
    } cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2024-07-01", -2},  // summer time
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2024-03-31", -1},  // the clocks change that morning
        {"CST5CDT,M3.2.0/0,M11.1.0/1", "2024-03-10", 5},   // midnight itself is skipped
    };
    for (const auto& [zone, date, hour] : cases) {
        setenv("TZ", zone, 1);
        tzset();
        const uint32_t midnightUtc = TimeUtils::ToUtcSecond(date);
        EXPECT_EQ(TimeUtils::GetDayBegin(midnightUtc + 15 * 3600), midnightUtc + hour * 3600) << date;
    }
}

TEST(TimeUtils, ComparesCalendarDates) {
    EXPECT_EQ(TimeUtils::ToUtcSecond("2024-03-01"), 1709251200u);
    EXPECT_THROW(TimeUtils::FromStrTimeDec("2023-02-29"), std::invalid_argument);
    // Weeks begin on Monday: this Sunday at 23:59 belongs with Monday 26 February, and two minutes
    // later a new week starts. Those two minutes also count as one day, since dates are compared
    // and not hours.
    const DateTime sunday = TimeUtils::FromStrTimeDec("2024-03-03") + 23h + 59min;
    EXPECT_TRUE(TimeUtils::IsSameWeek(sunday, TimeUtils::FromStrTimeDec("2024-02-26")));
    EXPECT_FALSE(TimeUtils::IsSameWeek(sunday, sunday + 2min));
    EXPECT_EQ(TimeUtils::GetTimeSpanDays(sunday + 2min, sunday), 1);
    EXPECT_EQ(TimeUtils::GetMonthNumberDay(2024, 2), 29);
    EXPECT_TRUE(TimeUtils::TodayInRange("2025-12-30", "2026-01-04"));
    EXPECT_FALSE(TimeUtils::TodayInRange("2025-12-30", ""));
}

TEST(TimeFormatter, FillsAndTrimsTemplates) {
    EXPECT_EQ(TimeFormatter::FormatSecond(3725, "{hh}:{mm}:{ss}"), "01:02:05");
    // Two letters set a least width and cut nothing, so 123 days stay whole; an unknown
    // placeholder is left in place.
    EXPECT_EQ(TimeFormatter::FormatSecond(123 * 86400 + 3600, "{dd}d {h}h {x}"), "123d 1h {x}");
    // Leading units of zero are dropped up to the first that counts, and later zeros stay: 3600
    // gives "1h0m0s". For 0 the last unit remains.
    const std::pair<uint32_t, const char*> cases[] = {{0, "0s"}, {61, "1m1s"}, {3600, "1h0m0s"}, {86400, "1d0h0m0s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeFormatter::FormatSecondTrimBegin(seconds, "{d}d{h}h{m}m{s}s"), text);
    }
}

}  // namespace
}  // namespace quindle
