#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <boost/describe/class.hpp>

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine

namespace Halvora::Util {

class SimpleLoadingSettings;

// The curtain and the spinner of SimpleLoading. The curtain comes first: it hides the spinner, which cannot be shown
// while it is up. The two flags change when a fade begins, not when it ends.
class SimpleLoadingView final : public Component {
    DECLARE_COMPONENT(SimpleLoadingView, Component)

public:
    using Callback = std::function<void()>;

    // The objects of one form.
    struct ScreenInfo {
        Ref<GameObject> Self;
        Ref<Engine::CanvasGroup> CanvasGroup;
        Ref<Image> Dimd;
        Ref<Image> Thumbnail;
        Ref<RectTransform> ThumbnailRtf;
        BOOST_DESCRIBE_CLASS(ScreenInfo, (), (Self, CanvasGroup, Dimd, Thumbnail, ThumbnailRtf), (), ())
    };

    // Only a complete view may be used.
    bool IsComplete() const;
    bool IsVisibleFullOfScreen() const { return _isVisibleFullOfScreen; }
    bool IsVisiblePartsOfScreen() const { return _isVisiblePartsOfScreen; }

    // Without settings the template's colours stay and the spinner stands still.
    void Init(Asset<SimpleLoadingSettings> settings);
    // The callback comes when the fade ends or is turned round, and at once when there is nothing to do.
    void ShowFullOfScreen(Callback doneCallback);
    void HideFullOfScreen(Callback doneCallback);
    void ShowPartsOfScreen();
    void HidePartsOfScreen();

    void Validate() const override;

private:
    void FadeFullOfScreen(bool isShow, Callback doneCallback);
    Routine Co_ChangeFullScreenAlpha(bool isShow, float duration);
    Routine Co_PartsOfScreenIconDirecting_Rotation();
    static Routine Co_PartsOfScreenIconDirecting_HeartBeat();
    void TurnIconTo(float degrees);

    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;

    Asset<SimpleLoadingSettings> _settings;
    Callback _doneCallback_fullOfScreen;
    RoutineHandle _coFullOfScreen;
    unsigned _fadeRequests = 0;
    RoutineHandle _coPartsOfScreen;
    float _rotZ_partsOfScreenIcon = 0;
    bool _isVisibleFullOfScreen = false;
    bool _isVisiblePartsOfScreen = false;
};

// Stands in a scene that tries the overlay out. It does nothing.
class SimpleLoadingTestMain final : public Component {
    DECLARE_COMPONENT(SimpleLoadingTestMain, Component)
};

} // namespace Halvora::Util
