#pragma once

#include "engine/core/color.h"
#include "foundation/behaviour_base.h"

#include <boost/describe/enum.hpp>

namespace Engine {
class Image;
class RectMask;
class RectTransform;
struct Sprite;
} // namespace Engine

// The older bars, which draw at once. In data their names begin with "Legacy".
namespace Quindle::Common::Legacy {

// Keeps a share in 0..1; the bars below draw it.
class ProgressBarBase : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(ProgressBarBase, Halvora::Util::BehaviourBase)

public:
    float Percent() const { return _percent; }
    virtual void SetProgress(float percent) { _percent = Clamp01(percent); }
    Asset<Sprite> Bar() const;
    void SetBar(const Asset<Sprite>& sprite);
    Color BarColor() const;
    void SetBarColor(Color color);

protected:
    ProgressBarBase() = default;

    bool _isReverse = false;
    Ref<Image> _imgBar;
    float _percent = 0;
};

// Sets the fill amount of its image, which must be of the filled type.
class ProgressBar final : public ProgressBarBase {
    DECLARE_COMPONENT(ProgressBar, ProgressBarBase)

public:
    void SetProgress(float percent) override;
    void Validate() const override;
};

// Pads the mask round its image from the far side.
class ProgressBar_Mask final : public ProgressBarBase {
    DECLARE_COMPONENT(ProgressBar_Mask, ProgressBarBase)

public:
    enum class PivotType { Left, Right, Top, Bottom };
    BOOST_DESCRIBE_NESTED_ENUM(PivotType, Left, Right, Top, Bottom)

    void SetProgress(float percent) override;
    void Validate() const override;

private:
    Vec4 PaddingThatHides(Vec2 hidden) const;

    Ref<RectTransform> _rtfSelf;
    Ref<RectMask> _rectMask2D;
    PivotType _pivotType = PivotType::Left;
    Vec4 _padding{0};
};

} // namespace Quindle::Common::Legacy
