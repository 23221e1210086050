/*
 * Bars that store a change at once and draw it later. The setters end in Refresh, which schedules
 * OnRefresh while the object is active; the derived bar then draws from the progress kept at that
 * moment, so the latest of several quick changes wins. One bar sets the fill of its image, the
 * other resizes a mask.
 */
#include "ui_kit/progress/progress_bar.h"

#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/transform_extensions.h"

namespace Quindle::Common::UI {
namespace {

using Halvora::Util::TransformExtensions;
using AnchorType = TransformExtensions::AnchorType;
using PivotType = TransformExtensions::PivotType;

// Anchor and pivot name the same side in each pair; that is what makes a resized rectangle grow
// away from that side.
const std::map<FillPivotType, std::pair<AnchorType, PivotType>> PivotDict = {
    {FillPivotType::Left, {AnchorType::LeftMiddle, PivotType::LeftMiddle}},
    {FillPivotType::Right, {AnchorType::RightMiddle, PivotType::RightMiddle}},
    {FillPivotType::Top, {AnchorType::CenterTop, PivotType::CenterTop}},
    {FillPivotType::Bottom, {AnchorType::CenterBottom, PivotType::CenterBottom}},
};

// With anchor and pivot on one side and no offset, the rectangle touches its parent there whatever
// its size. Unknown has no entry, so the rectangle stays as it was.
void PinToSide(RectTransform& rect, FillPivotType side) {
    const auto presets = PivotDict.find(side);
    if (presets == PivotDict.end())
        return;
    TransformExtensions::SetAnchor(rect, presets->second.first);
    TransformExtensions::SetPivot(rect, presets->second.second);
    rect.SetAnchoredPosition({0, 0});
}

} // namespace

DEFINE_COMPONENT(ProgressBarBase, RTF_Self, RTF_Image, IMG_Image, _isReverseProgress, _progress)

void ProgressBarBase::SetProgress(float progress) {
    _progress = Clamp01(progress);
    Refresh();
}

Asset<Sprite> ProgressBarBase::GetSprite() const {
    return IMG_Image ? IMG_Image->GetSprite() : nullptr;
}

void ProgressBarBase::SetSprite(const Asset<Sprite>& sprite) {
    if (!IsWhole())
        return;
    IMG_Image->SetSprite(sprite);
    Refresh();
}

Color ProgressBarBase::GetColor() const {
    return IMG_Image ? IMG_Image->GetColor() : Color{};
}

void ProgressBarBase::SetColor(Color color) {
    if (!IsWhole())
        return;
    IMG_Image->SetColor(color);
    Refresh();
}

void ProgressBarBase::Refresh() {
    if (GetGameObject().IsActiveInHierarchy())
        Halvora::Util::BehaviourExtensions::Invoke(*this, [this] { OnRefresh(); });
}

void ProgressBarBase::Validate() const {
    if (!IMG_Image)
        ReportProblem("IMG_Image is not set");
}

DEFINE_COMPONENT(ProgressBar_Filled)

void ProgressBar_Filled::OnRefresh() {
    // SetProgress does not check the parts before it schedules a draw, so this must do so before
    // using the image.
    if (!IsWhole())
        return;
    // The fill amount shows only on an image of the filled type, so the type is set with each
    // draw.
    IMG_Image->SetType(Image::Type::Filled);
    IMG_Image->SetFillAmount(CalculateFillAmount());
}

DEFINE_COMPONENT(ProgressBar_Masked, RTF_Mask, _pivot)

void ProgressBar_Masked::OnRefresh() {
    if (!IsWhole())
        return;
    const Vec2 size = RTF_Self->Size();
    PinToSide(*RTF_Mask, _pivot);
    PinToSide(*RTF_Image, _pivot);
    RTF_Mask->SetSize(CalculateSize());
    // The image takes the size of the whole bar, not of the mask, so a shrinking mask crops the
    // picture instead of squeezing it.
    RTF_Image->SetSize(size);
}

// Only the axis of the pivot is scaled. A 200 by 20 bar at 0.25 from the left gets a mask of 50 by
// 20, or 150 by 20 when reversed. Unknown gives an empty mask.
Vec2 ProgressBar_Masked::CalculateSize() const {
    if (_pivot == FillPivotType::Left || _pivot == FillPivotType::Right)
        return RTF_Self->Size() * Vec2(CalculateFillAmount(), 1);
    if (_pivot == FillPivotType::Top || _pivot == FillPivotType::Bottom)
        return RTF_Self->Size() * Vec2(1, CalculateFillAmount());
    return {0, 0};
}

void ProgressBar_Masked::Validate() const {
    ProgressBarBase::Validate();
    if (!RTF_Self || !RTF_Image || !RTF_Mask)
        ReportProblem("it needs RTF_Self, RTF_Image and RTF_Mask");
}

} // namespace Quindle::Common::UI
