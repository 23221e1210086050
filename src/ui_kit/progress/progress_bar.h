#pragma once

#include "engine/core/color.h"
#include "foundation/behaviour_base.h"

#include <boost/describe/enum.hpp>

namespace Engine {
class Image;
class RectTransform;
struct Sprite;
} // namespace Engine

namespace Quindle::Common::UI {

// Keeps a progress in 0..1 and redraws one frame after each change. A change made while the bar is inactive is not
// drawn until the next change or Refresh.
class ProgressBarBase : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(ProgressBarBase, Halvora::Util::BehaviourBase)

public:
    float Progress() const { return _progress; }
    void SetProgress(float progress);
    Asset<Sprite> GetSprite() const;
    void SetSprite(const Asset<Sprite>& sprite);
    Color GetColor() const;
    void SetColor(Color color);
    void Refresh();

    void Validate() const override;

protected:
    virtual void OnRefresh() = 0;
    float CalculateFillAmount() const { return _isReverseProgress ? 1 - _progress : _progress; }

    Ref<RectTransform> RTF_Self;
    Ref<RectTransform> RTF_Image;
    Ref<Image> IMG_Image;

private:
    bool _isReverseProgress = false;
    float _progress = 0;
};

// Draws the progress as the fill of its image.
class ProgressBar_Filled final : public ProgressBarBase {
    DECLARE_COMPONENT(ProgressBar_Filled, ProgressBarBase)

protected:
    void OnRefresh() override;
};

// The side that a masked bar grows from.
enum class FillPivotType { Unknown = -1, Left, Right, Top, Bottom };
BOOST_DESCRIBE_ENUM(FillPivotType, Unknown, Left, Right, Top, Bottom)

// Keeps its image at full size and draws the progress by resizing the mask round it.
class ProgressBar_Masked final : public ProgressBarBase {
    DECLARE_COMPONENT(ProgressBar_Masked, ProgressBarBase)

public:
    FillPivotType Pivot() const { return _pivot; }
    // Does not redraw.
    void SetPivot(FillPivotType pivot) { _pivot = pivot; }

    void Validate() const override;

protected:
    void OnRefresh() override;

private:
    Vec2 CalculateSize() const;

    Ref<RectTransform> RTF_Mask;
    FillPivotType _pivot = FillPivotType::Left;
};

} // namespace Quindle::Common::UI
