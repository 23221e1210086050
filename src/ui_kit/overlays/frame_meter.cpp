/*
 * Update turns the unscaled frame time into a rate, writes it and the extremes into FrameHelper's
 * static fields, and feeds a ring buffer for the rolling average. LateUpdate reads those fields
 * back and lays out the labels. Start decides whether this meter keeps an average and how long its
 * window is.
 */
#include "ui_kit/overlays/frame_meter.h"

#include "engine/core/time.h"
#include "engine/platform/culture.h"
#include "engine/platform/screen.h"
#include "engine/scene/define_component.h"
#include "engine/ui/text.h"
#include "ui_kit/overlays/frame_helper.h"

#include <fmt/core.h>

namespace Halvora::Util {

namespace {

// In screen pixels.
constexpr float MARGIN = 15;
constexpr float FONT_SIZE = 30;
// As fractions of the screen.
constexpr float LINE_STEP = 0.0225F;
constexpr Vec2 LABEL_SIZE{0.1F, 0.02F};

// To one decimal, halves to even, written the way the device's owner writes numbers.
std::string RateText(float value) {
    // 59.96 becomes 599.6, then 600, then 60, and is written "60", as the g format drops trailing
    // zeros.
    std::string text = fmt::format("{:g}", std::nearbyint(static_cast<double>(value) * 10) / 10);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, Culture::DecimalSeparator());
    return text;
}

} // namespace

DEFINE_COMPONENT(FrameMeter, _averageLabel, _currentLabel, _minLabel, _maxLabel)

void FrameMeter::Start() {
    _useAvg = FrameHelper::WantsAverage();
    if (_useAvg)
        _avgFpsList.resize(FrameHelper::_avgCount);
}

void FrameMeter::Update() {
    // A frame time of 0 has no rate, and dividing by it would leave infinity in MaxFPS until the
    // next Clear.
    if (Time::UnscaledDeltaTime() <= 0)
        return;
    FrameHelper::FPS = 1 / Time::UnscaledDeltaTime();
    FrameHelper::MaxFPS = std::max(FrameHelper::MaxFPS, FrameHelper::FPS);
    FrameHelper::MinFPS = std::min(FrameHelper::MinFPS, FrameHelper::FPS);
    // The meter's own flag guarantees that the buffer has slots, without which Average would take
    // a remainder by 0. The shared setting lets a later Init switch the averaging off.
    if (_useAvg && FrameHelper::WantsAverage())
        Average();
}

void FrameMeter::Average() {
    // The oldest sample leaves the sum as the new one takes its slot. If the window holds 60, 30
    // and 60 and the index is 1, a rate of 90 turns the sum from 150 into 210 and the average into
    // 70.
    _sumFps -= std::exchange(_avgFpsList[_avgIndex], FrameHelper::FPS);
    _sumFps += FrameHelper::FPS;
    FrameHelper::AvgFPS = _sumFps / static_cast<float>(_avgFpsList.size());
    _avgIndex = (_avgIndex + 1) % _avgFpsList.size();
    // Back at index 0, each slot has been filled. Before that the empty ones count as 0 and pull
    // the average down, so nothing is announced. The first full window also drops the extremes of
    // the frames before it.
    if (_avgIndex == 0 && !std::exchange(FrameHelper::ValidAvgFPS, true)) {
        FrameHelper::Clear();
        FrameHelper::OldAvgFPS = FrameHelper::AvgFPS;
    }
    // The comparison is with the last announced average, so a slow drift adds up: after 60, 60.6
    // stays silent and 61.1 is announced.
    if (FrameHelper::ValidAvgFPS && std::abs(FrameHelper::OldAvgFPS - FrameHelper::AvgFPS) >= 1) {
        FrameHelper::OldAvgFPS = FrameHelper::AvgFPS;
        FrameHelper::_onChangeFrameAction.Raise(FrameHelper::AvgFPS);
    }
}

void FrameMeter::LateUpdate() {
    if (_useAvg)
        ShowLine(_averageLabel, 0, FrameHelper::AvgFPS, " (AVG)");
    else
        ShowLine(_currentLabel, 0, FrameHelper::FPS, "");
    ShowLine(_minLabel, 1, FrameHelper::MinFPS, " (MIN)");
    ShowLine(_maxLabel, 2, FrameHelper::MaxFPS, " (MAX)");
}

void FrameMeter::ShowLine(Text* label, int line, float value, std::string_view suffix) const {
    if (!label)
        return;
    label->SetObjectActive(FrameHelper::Visible);
    if (!FrameHelper::Visible)
        return;
    const Vec2 screen = Screen::Size();
    const float pixelsPerUnit = GetTransform().LocalScale().x;
    const float step = LINE_STEP * screen.y;
    const float top = screen.y - Screen::SafeArea().Max().y + MARGIN + step * static_cast<float>(line);
    label->GetRectTransform().SetAnchoredPosition(Vec2(MARGIN, -top) / pixelsPerUnit);
    label->GetRectTransform().SetSizeDelta(LABEL_SIZE * screen / pixelsPerUnit);
    // In a small window the full size would make the lines overlap.
    label->SetFontSize(std::min(FONT_SIZE, step) / pixelsPerUnit);
    label->SetText(fmt::format("{} FPS{}", RateText(value), suffix));
}

} // namespace Halvora::Util
