#pragma once

#include "foundation/namespaces.h"

#include <string_view>

namespace Engine {
class Image;
}

namespace Tavrel::Chest {

inline constexpr std::string_view PATH_CHEST_ICON = "UserCurrency/";

// A missing row or sprite is logged, and leaves the image as it is.
void ShowChestIcon(Image& image, int chestID);

} // namespace Tavrel::Chest
