#pragma once

#include "common/extensions/number_text.h"
#include "ui_kit/progress/progress_view.h"

namespace Tavrel::UI {

// Fills a bar of the HUD and labels it "1.2K/3.5K".
inline void ShowAmount(Quindle::Common::UI::ProgressView& bar, int amount, int total) {
    bar.SetProgress(total > 0 ? static_cast<float>(amount) / static_cast<float>(total) : 0);
    bar.SetText(Exrensions::To1000KFormat(amount) + "/" + Exrensions::To1000KFormat(total));
}

} // namespace Tavrel::UI
