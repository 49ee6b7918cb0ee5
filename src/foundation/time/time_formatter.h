// Count-down texts from templates. "{d}", "{h}", "{m}" and "{s}" stand for days, hours of the day, minutes of the
// hour and seconds of the minute; a doubled letter pads to two digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quindle {

class TimeFormatter {
public:
    static constexpr uint32_t DAY_HOUR = 24;
    static constexpr uint32_t DAY_MINUTE = 1440;
    static constexpr uint32_t DAY_SECOND = 86400;
    static constexpr uint32_t HOUR_MINUTE = 60;
    static constexpr uint32_t HOUR_SECOND = 3600;
    static constexpr uint32_t MINUTE_SECOND = 60;

    static std::string FormatSecond(uint32_t second, std::string_view formatter);
    // Leaves out the leading units that are 0, never the last one: 61 with "{d}d{h}h{m}m{s}s" is "1m1s".
    static std::string FormatSecondTrimBegin(uint32_t second, std::string_view formatter);
};

}  // namespace quindle
