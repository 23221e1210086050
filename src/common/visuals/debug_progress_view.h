#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Quindle::Common::UI {
class ProgressView;
}

namespace Tavrel::Common {

// A bar for development: every one in the scene shows whatever share, 0..1, was last given to SetProgress.
class DebugProgressView final : public Component {
    DECLARE_COMPONENT(DebugProgressView, Component)

public:
    static inline Event<float> OnChangeProgress;

    static float Progress() { return _progress; }
    static void SetProgress(float progress);

    void UpdateProgress(float progress);

    void Start() override { OnChangeProgress.Add(this, &DebugProgressView::UpdateProgress); }
    void Validate() const override;

private:
    static inline float _progress = 0;

    Ref<Quindle::Common::UI::ProgressView> _progressView;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::DebugProgressView;
} // namespace Tavrel
