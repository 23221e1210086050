/*
 * Converts between ticks and text by walking the format one run of equal letters at a time. Both
 * directions share the same split into runs and the same table from letter to calendar field, so a
 * format means the same to each. Formatting appends to a result, while parsing eats the text from
 * the front and checks the collected fields at the end, before they become ticks.
 */
#include "foundation/date_time_text.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "engine/core/wall_clock.h"
#include "foundation/collection_extensions.h"
#include "foundation/namespaces.h"

namespace Halvora::Util {

namespace {

constexpr int NOON = 12;

// Null for a letter that stands for no number.
int* NumberOf(CalendarTime& time, char letter) {
    // The letters and the pointers below are parallel, so a new letter needs an entry at the same
    // place in both. H and h share the hour; their difference is handled by the callers.
    constexpr std::string_view LETTERS = "yMdHhms";
    int* const numbers[] = {&time.year, &time.month, &time.day, &time.hour, &time.hour, &time.minute, &time.second};
    const size_t index = LETTERS.find(letter);
    return index != std::string_view::npos ? numbers[index] : nullptr;
}

bool IsRealTime(const CalendarTime& time) {
    // The calendar check knows month lengths and leap years: 29 February passes in 2024 and fails
    // in 2023.
    const auto date = std::chrono::year(time.year) / time.month / time.day;
    return date.ok() && time.year >= 1 && time.hour < 24 && time.minute < 60 && time.second < 60;
}

// Takes the run of equal characters off the front of the format.
std::string_view TakeToken(std::string_view& format) {
    // The format must not be empty, since front() needs a character. In a run that reaches the
    // end, npos makes substr take all the rest.
    const std::string_view token = format.substr(0, format.find_first_not_of(format.front()));
    format.remove_prefix(token.size());
    return token;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

bool TakeNumber(std::string_view& text, std::string_view token, int& number) {
    const size_t maxDigits = token.front() == 'y' ? 4 : 2;
    // The cap also covers npos, which comes back when nothing but digits is left. For "h", the
    // text "123" gives 12 and leaves "3" to the next token.
    const std::string_view digits = text.substr(0, std::min(text.find_first_not_of("0123456789"), maxDigits));
    number = CollectionExtensions::IntValue(digits, 0);
    text.remove_prefix(digits.size());
    return digits.size() >= token.size();
}

} // namespace

std::string DateTimeText::Format(int64_t ticks, std::string_view format) {
    CalendarTime fields = WallClock::ToCalendar(ticks);
    std::string text;
    while (!format.empty()) {
        const std::string_view token = TakeToken(format);
        if (const int* number = NumberOf(fields, token.front())) {
            // Maps hour 0 to 12, 12 to 12 and 13 to 1. The token's length is a minimum width, so 5
            // minutes under "mm" become "05".
            text +=
                fmt::format("{:0{}}", token.front() == 'h' ? (*number + NOON - 1) % NOON + 1 : *number, token.size());
        } else if (token == "tt") {
            text += fields.hour < NOON ? "AM" : "PM";
        } else {
            text += token;
        }
    }
    return text;
}

std::optional<int64_t> DateTimeText::Parse(std::string_view text, std::string_view format) {
    const bool isTwelveHourClock = format.find('h') != std::string_view::npos;
    CalendarTime fields;
    bool isAfternoon = false;
    bool matches = true;
    while (matches && !format.empty()) {
        const std::string_view token = TakeToken(format);
        if (int* number = NumberOf(fields, token.front())) {
            matches = TakeNumber(text, token, *number);
        } else if (token == "tt") {
            // A failed TakePrefix leaves the text untouched, so "AM" can still be tried at the
            // same place.
            isAfternoon = TakePrefix(text, "PM");
            matches = isAfternoon || TakePrefix(text, "AM");
        } else {
            matches = TakePrefix(text, token);
        }
    }
    // An hour above 12 must be refused before the remainder below, which would turn 13 into 1.
    if (!matches || !text.empty() || (isTwelveHourClock && fields.hour > NOON)) {
        return std::nullopt;
    }
    if (isTwelveHourClock) {
        // 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
        fields.hour = fields.hour % NOON + (isAfternoon ? NOON : 0);
    }
    return IsRealTime(fields) ? std::optional(WallClock::ToTicks(fields)) : std::nullopt;
}

} // namespace Halvora::Util
