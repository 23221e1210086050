#include "engine/core/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, WallClock::TICKS_PER_SECOND>>;

constexpr chrono::sys_days CALENDAR_START = chrono::year(1) / 1 / 1;

std::function<std::int64_t()> injectedSource;

std::int64_t InRange(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, WallClock::MAX_TICKS);
}

std::int64_t DeviceTicks() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return (chrono::time_point_cast<Ticks>(now) - CALENDAR_START + chrono::seconds(local.tm_gmtoff)).count();
}

} // namespace

std::int64_t WallClock::NowTicks() {
    return injectedSource ? injectedSource() : DeviceTicks();
}

void WallClock::SetSource(std::function<std::int64_t()> source) {
    injectedSource = std::move(source);
}

std::int64_t WallClock::AddSeconds(std::int64_t ticks, double seconds) {
    constexpr auto LIMIT = static_cast<double>(MAX_TICKS);
    const double span = std::isnan(seconds) ? 0 : std::clamp(seconds * TICKS_PER_SECOND, -LIMIT, LIMIT);
    return InRange(InRange(ticks) + std::llround(span));
}

double WallClock::SecondsBetween(std::int64_t fromTicks, std::int64_t toTicks) {
    return static_cast<double>(InRange(toTicks) - InRange(fromTicks)) / TICKS_PER_SECOND;
}

std::int64_t WallClock::ToTicks(const CalendarTime& time) {
    const chrono::sys_days day = chrono::year(time.year) / time.month / time.day;
    const Ticks ticks =
        day - CALENDAR_START + chrono::hours(time.hour) + chrono::minutes(time.minute) + chrono::seconds(time.second);
    return ticks.count();
}

CalendarTime WallClock::ToCalendar(std::int64_t ticks) {
    const auto moment = CALENDAR_START + Ticks(InRange(ticks));
    const auto day = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss time(moment - day);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

} // namespace Engine
