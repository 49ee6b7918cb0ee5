/*
 * Reads the clock as whole UTC seconds and converts between those and zoneless local readings, on
 * which the calendar questions are answered. Day, week and month comparisons first reduce a
 * reading to its date, so the time of day does not affect them. Text dates go through one strict
 * parser, and local readings through one conversion that asks the system for the zone's offset.
 */
#include "foundation/time/time_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/time.h"

namespace quindle {
namespace {

namespace chrono = std::chrono;

constexpr double kCacheSeconds = 0.1;

uint32_t _CacheUtcSecond = 0;
double _lastCheckSec = 0;

chrono::local_days DateOf(DateTime time) {
    // Floor rather than truncation, so that readings before 1970 also fall on the right day.
    return chrono::floor<chrono::days>(time);
}

// The value of a text of digits only, or 0, which is no month and no day.
unsigned ReadDigits(std::string_view text) {
    unsigned value = 0;
    // The whole text must be consumed: "1a" stops early and gives 0, and so does a sign.
    return std::from_chars(text.begin(), text.end(), value).ptr == text.end() ? value : 0;
}

}  // namespace

uint32_t TimeUtils::UtcSecond() {
    // A cached 0 means that the clock has not been read yet.
    if (_CacheUtcSecond == 0 || Time::Real() - _lastCheckSec > kCacheSeconds) {
        _CacheUtcSecond = static_cast<uint32_t>(SecondsSinceEpoch());
        _lastCheckSec = Time::Real();
    }
    return _CacheUtcSecond;
}

double TimeUtils::SecondsSinceEpoch() {
    return std::floor(Time::Utc());
}

double TimeUtils::ToEpochSeconds(DateTime timestamp) {
    return static_cast<double>((timestamp - Epoch).count());
}

uint32_t TimeUtils::ToUtcSecond(DateTime timestamp) {
    return static_cast<uint32_t>((timestamp - Epoch).count());
}

uint32_t TimeUtils::ToUtcSecond(std::string_view timeDec) {
    return ToUtcSecond(FromStrTimeDec(timeDec));
}

DateTime TimeUtils::FromStrTimeDec(std::string_view timeDec) {
    if (timeDec.empty()) return Epoch;
    // The exact length is checked first, which makes the fixed positions below valid to read.
    if (timeDec.size() == std::string_view("yyyy-MM-dd").size() && timeDec[4] == '-' && timeDec[7] == '-') {
        const int year = static_cast<int>(ReadDigits(timeDec.substr(0, 4)));
        const auto date = chrono::year(year) / chrono::month(ReadDigits(timeDec.substr(5, 2))) /
                          chrono::day(ReadDigits(timeDec.substr(8, 2)));
        // The calendar check rejects days that do not exist, such as 2023-02-29, which then throws
        // like any malformed text.
        if (year > 0 && date.ok()) return chrono::local_days(date);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a date of the form yyyy-MM-dd", timeDec));
}

DateTime TimeUtils::FromEpochSeconds(double totalSeconds) {
    const auto utc = static_cast<std::time_t>(std::floor(totalSeconds));
    std::tm local{};
    localtime_r(&utc, &local);
    // The offset is the one in force at that instant, daylight saving included. At UTC+8, second 0
    // reads as 08:00 on 1970-01-01.
    return Epoch + chrono::seconds(utc + local.tm_gmtoff);
}

uint32_t TimeUtils::GetDayBegin(uint32_t timestamp) {
    // Signed and 64 bits wide, as going back two days from an early timestamp falls below zero.
    int64_t inDay = timestamp != 0 ? timestamp : static_cast<int64_t>(SecondsSinceEpoch());
    const auto dateAt = [](int64_t second) { return DateOf(FromEpochSeconds(static_cast<double>(second))); };
    const auto date = dateAt(inDay);

    // Search for the day's first second: subtracting the time of day goes wrong on the days when the clocks change,
    // and some zones skip midnight itself.
    int64_t before = inDay - chrono::seconds(chrono::days(2)).count();
    // Halves the gap while `before` stays on an earlier date and `inDay` on the wanted one. When
    // they are one second apart, `inDay` is the day's first second; the two-day gap of 172800
    // seconds takes at most 18 steps.
    while (inDay - before > 1) {
        const int64_t middle = before + (inDay - before) / 2;
        (dateAt(middle) < date ? before : inDay) = middle;
    }
    // East of UTC the first day began before 1970: at UTC+8, timestamp 100 leads to -28800, which
    // would wrap to a huge unsigned value and is given as 0.
    return static_cast<uint32_t>(std::max<int64_t>(inDay, 0));
}

bool TimeUtils::TodayInRange(DateTime begin, DateTime end) {
    const auto today = DateOf(LocalNow());
    return begin < today && today < end;
}

bool TimeUtils::TodayInRange(std::string_view strBegin, std::string_view strEnd) {
    if (strBegin.empty() && strEnd.empty()) return false;
    const DateTime now = LocalNow();
    // A single empty text reads as Epoch: as the begin it hardly limits anything, as the end it
    // makes the result false.
    return FromStrTimeDec(strBegin) <= now && now <= FromStrTimeDec(strEnd);
}

bool TimeUtils::IsSameDay(DateTime dt1, DateTime dt2) {
    return DateOf(dt1) == DateOf(dt2);
}

bool TimeUtils::IsSameWeek(DateTime dt1, DateTime dt2) {
    const chrono::weekday later(DateOf(std::max(dt1, dt2)));
    // The later day's ISO number, Monday 1 to Sunday 7, is how many days of its week have begun.
    // For a Wednesday, 3, spans of 0 to 2 reach back to Monday, and 3 is already last Sunday.
    return GetTimeSpanDays(dt1, dt2) < static_cast<int>(later.iso_encoding());
}

bool TimeUtils::IsSameMonth(DateTime dt1, DateTime dt2) {
    const chrono::year_month_day a(DateOf(dt1));
    const chrono::year_month_day b(DateOf(dt2));
    return a.year() == b.year() && a.month() == b.month();
}

int TimeUtils::GetTimeSpanDays(DateTime dt1, DateTime dt2) {
    // Counts date changes, not 24-hour stretches: 23:59 and 00:01 the next morning are 1 day
    // apart.
    return static_cast<int>(chrono::abs(DateOf(dt1) - DateOf(dt2)).count());
}

int TimeUtils::GetMonthNumberDay(int year, int month) {
    // Leap years are accounted for: February 2024 gives 29.
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

}  // namespace quindle
