/*
 * Registers the chest popup and its base as components, listing the buttons, image and texts the
 * base refers to.
 */
#include "progression/chests/chest_detail_view.h"

#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Tavrel::Chest {

DEFINE_COMPONENT(ChestDetailView_Base, BTN_BgBlack, BTN_Start, BTN_Close, IMG_Icon_Chest, TMP_Name, TMP_RemainTime,
                 TMP_Start)
DEFINE_COMPONENT(ChestDetailView)

} // namespace Tavrel::Chest
