#include "engine/platform/culture.h"

#include <clocale>
#include <langinfo.h>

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
    const locale_t device = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!device)
        return;
    const std::string group = nl_langinfo_l(THOUSEP, device);
    decimalSeparator = nl_langinfo_l(RADIXCHAR, device);
    // The game's fonts have no narrow spaces.
    if (!group.empty() || decimalSeparator == groupSeparator)
        groupSeparator = group.size() == 1 ? group : " ";
    freelocale(device);
}

} // namespace Engine
