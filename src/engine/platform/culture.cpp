/*
 * Keeps the two separators for shown numbers, which start as "." and "," and are replaced together
 * through Adopt.
 */
#include "engine/platform/culture.h"

#include <clocale>
#include <langinfo.h>
#include <utility>

namespace Engine {
namespace {

std::string decimalSeparator = ".";
std::string groupSeparator = ",";

} // namespace

const std::string& Culture::DecimalSeparator() {
    return decimalSeparator;
}

const std::string& Culture::GroupSeparator() {
    return groupSeparator;
}

void Culture::AdoptDevice() {
    // A separate locale object leaves the process's own locale alone, so parsing and formatting
    // elsewhere do not change. If it cannot be made, the current separators stay.
    const locale_t device = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!device)
        return;
    // Both strings are copied because they belong to the locale, which is freed next.
    std::string decimal = nl_langinfo_l(RADIXCHAR, device);
    // A one-byte separator is kept and a longer one, such as a narrow space in UTF-8, becomes a
    // plain space. If there is none, the current one stays unless the decimal separator is the
    // same: "," for decimals then gives a space for groups.
    std::string group = nl_langinfo_l(THOUSEP, device);
    freelocale(device);
    // The game's fonts have no narrow spaces.
    if (!group.empty() || decimal == groupSeparator)
        group = group.size() == 1 ? group : " ";
    else
        group = groupSeparator;
    Adopt(std::move(decimal), std::move(group));
}

void Culture::Adopt(std::string decimal, std::string group) {
    decimalSeparator = std::move(decimal);
    groupSeparator = std::move(group);
}

} // namespace Engine
