/*
 * Finds the ally's record, loads its face and shows it, then has Hide called after SHOW_SECONDS.
 * Show and Hide keep _isShow in step with the object.
 */
#include "progression/hud/first_time_captured_popup.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "statics/records/ally_data.h"

namespace Tavrel::UI {

DEFINE_COMPONENT(FirstTimeCapturedPopup_Base, IMG_FaceIcon)
DEFINE_COMPONENT(FirstTimeCapturedPopup)

void FirstTimeCapturedPopup::Validate() const {
    ReportMissingParts({"IMG_FaceIcon"});
}

void FirstTimeCapturedPopup::Show(const AllyStatus& newAllyStatus) {
    if (!IsWhole())
        return;
    const auto* ally = Halvora::Statics::AllyData::Get(newAllyStatus.ID_Ally);
    if (!ally)
        return;
    const std::string path = "ArcadeWorld/EnemyFace/" + ally->IconSprite;
    const auto face = Resources::TryLoad<Sprite>(path);
    // The lookups all come before the widget is touched, so a failed one changes nothing and
    // schedules no Hide.
    if (!face)
        return Log::Error("이미지가 없습니다!! : {0}", path);

    IMG_FaceIcon->SetSprite(face);
    SetObjectActive(true);
    CallLater(SHOW_SECONDS, [this] { Hide(); });
    _isShow = true;
}

void FirstTimeCapturedPopup::Hide() {
    SetObjectActive(false);
    _isShow = false;
}

} // namespace Tavrel::UI
