// The clock of every saved time stamp, in whole UTC seconds since 1970, and its calendar arithmetic.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace quindle {

// A wall-clock reading with no zone attached.
using DateTime = std::chrono::local_seconds;

class TimeUtils {
public:
    static constexpr DateTime Epoch{};

    // The present second, read from the clock at most once every 0.1 s of real time.
    static uint32_t UtcSecond();
    static uint32_t FetchCurUtcInSecond() { return UtcSecond(); }
    static double SecondsSinceEpoch();

    // These take the reading as it stands, as if it were UTC.
    static double ToEpochSeconds(DateTime timestamp);
    static uint32_t ToUtcSecond(DateTime timestamp);
    static uint32_t ToUtcSecond(std::string_view timeDec);

    // Midnight of a date written "yyyy-MM-dd"; Epoch for the empty text. Throws std::invalid_argument for any other.
    static DateTime FromStrTimeDec(std::string_view timeDec);
    // The local time at that UTC second.
    static DateTime FromEpochSeconds(double totalSeconds);
    static DateTime GetDatetimeFromUtcsecond(double utcSeconds) { return FromEpochSeconds(utcSeconds); }
    static DateTime LocalNow() { return FromEpochSeconds(SecondsSinceEpoch()); }

    // The UTC second at which the local day of `timestamp` began; 0 stands for now.
    static uint32_t GetDayBegin(uint32_t timestamp = 0);

    // Today's midnight lies strictly between the two.
    static bool TodayInRange(DateTime begin, DateTime end);
    // The present moment lies between the midnights of two dates, both included.
    static bool TodayInRange(std::string_view strBegin, std::string_view strEnd);

    static bool IsSameDay(DateTime dt1, DateTime dt2);
    // Weeks run from Monday to Sunday.
    static bool IsSameWeek(DateTime dt1, DateTime dt2);
    static bool IsSameMonth(DateTime dt1, DateTime dt2);
    // Calendar days between the two, without sign.
    static int GetTimeSpanDays(DateTime dt1, DateTime dt2);
    static int GetMonthNumberDay(int year, int month);
};

}  // namespace quindle
