#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The device's local calendar time, in ticks of 100 ns since midnight of 1 January of the year 1.
class WallClock {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    // The last tick of the year 9999.
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    static std::int64_t NowTicks();
    // Replaces the device's clock; an empty function brings it back.
    static void SetSource(std::function<std::int64_t()> source);

    // These two keep to the calendar's range, so ticks read from a file cannot overflow them.
    static std::int64_t AddSeconds(std::int64_t ticks, double seconds);
    static double SecondsBetween(std::int64_t fromTicks, std::int64_t toTicks);

    static std::int64_t ToTicks(const CalendarTime& time);
    static CalendarTime ToCalendar(std::int64_t ticks);
};

} // namespace Engine
