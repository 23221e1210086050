#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Engine {
class Text;
}

namespace Halvora::Util {

// The component behind FrameHelper: it measures every frame and fills the three labels on its canvas.
class FrameMeter final : public Component {
    DECLARE_COMPONENT(FrameMeter, Component)

public:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Average();
    void ShowLine(Text* label, int line, float value, std::string_view suffix) const;

    Ref<Text> _averageLabel;
    Ref<Text> _currentLabel;
    Ref<Text> _minLabel;
    Ref<Text> _maxLabel;

    bool _useAvg = false;
    std::vector<float> _avgFpsList;
    std::size_t _avgIndex = 0;
    float _sumFps = 0;
};

} // namespace Halvora::Util
