#pragma once

#include "ui_kit/ui_base.h"

namespace Tavrel::Chest {

class ChestDetailView_Base : public UIBase {
    DECLARE_COMPONENT(ChestDetailView_Base, UIBase)

public:
    Ref<Button> BTN_BgBlack, BTN_Start, BTN_Close;
    Ref<Image> IMG_Icon_Chest;
    Ref<Text> TMP_Name, TMP_RemainTime, TMP_Start;
};

// A popup for one chest. Reveals start by themselves, so nothing shows it.
class ChestDetailView final : public ChestDetailView_Base {
    DECLARE_COMPONENT(ChestDetailView, ChestDetailView_Base)

public:
    void Init() {}
};

} // namespace Tavrel::Chest

namespace Tavrel {
using Chest::ChestDetailView;
} // namespace Tavrel
