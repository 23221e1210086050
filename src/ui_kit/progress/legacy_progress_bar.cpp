/*
 * Bars that draw inside SetProgress itself. The base clamps the share to 0..1 and keeps it, then
 * the derived bar turns it into a fill amount or a mask padding. The share is stored before the
 * check of the parts, so Percent answers the new value even when nothing is drawn. Setting a
 * sprite or colour goes straight to the image and leaves the share alone.
 */
#include "ui_kit/progress/legacy_progress_bar.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"

namespace Quindle::Common::Legacy {

DEFINE_COMPONENT_NAMED(ProgressBarBase, "LegacyProgressBarBase", _isReverse, _imgBar, _percent)

Asset<Sprite> ProgressBarBase::Bar() const {
    return _imgBar ? _imgBar->GetSprite() : nullptr;
}

void ProgressBarBase::SetBar(const Asset<Sprite>& sprite) {
    if (Image* bar = Linked(_imgBar, "_imgBar"))
        bar->SetSprite(sprite);
}

Color ProgressBarBase::BarColor() const {
    return _imgBar ? _imgBar->GetColor() : Color{};
}

void ProgressBarBase::SetBarColor(Color color) {
    if (Image* bar = Linked(_imgBar, "_imgBar"))
        bar->SetColor(color);
}

DEFINE_COMPONENT_NAMED(ProgressBar, "LegacyProgressBar")

void ProgressBar::Validate() const {
    if (!_imgBar)
        ReportProblem("_imgBar is not set");
}

void ProgressBar::SetProgress(float percent) {
    ProgressBarBase::SetProgress(percent);
    if (!IsWhole())
        return;
    // A share of 0.25 fills a quarter of the image, or three quarters when reversed.
    _imgBar->SetFillAmount(_isReverse ? 1 - _percent : _percent);
}

DEFINE_COMPONENT_NAMED(ProgressBar_Mask, "LegacyProgressBar_Mask", _rtfSelf, _rectMask2D, _pivotType)

void ProgressBar_Mask::SetProgress(float percent) {
    ProgressBarBase::SetProgress(percent);
    if (!IsWhole())
        return;
    // The padding covers what must not show. A bar 200 wide at 0.25 hides 150, or 50 when
    // reversed.
    _padding = PaddingThatHides(_rtfSelf->Size() * (_isReverse ? _percent : 1 - _percent));
    _rectMask2D->SetPadding(_padding);
}

// The bar stays visible at its pivot side, so the padding goes on the opposite one: with Left and
// 150 to hide, the third component takes the 150.
Vec4 ProgressBar_Mask::PaddingThatHides(Vec2 hidden) const {
    switch (_pivotType) {
    case PivotType::Left:
        return {0, 0, hidden.x, 0};
    case PivotType::Right:
        return {hidden.x, 0, 0, 0};
    case PivotType::Top:
        return {0, hidden.y, 0, 0};
    case PivotType::Bottom:
        return {0, 0, 0, hidden.y};
    }
    // Reached by a value outside the enum. Zero padding hides nothing, so the bar then looks full.
    Log::Error("[GaugeBarView - SetGauge] {}에 대한 처리가 구현되어 있지 않습니다.", EnumName(_pivotType));
    return Vec4(0);
}

// The mask bar shows its progress by hiding part of itself, so it needs no bar picture.
void ProgressBar_Mask::Validate() const {
    if (!_rtfSelf || !_rectMask2D)
        ReportProblem("it needs _rtfSelf and _rectMask2D");
}

} // namespace Quindle::Common::Legacy
