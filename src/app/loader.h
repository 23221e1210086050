#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class RectTransform;
struct Sprite;
} // namespace Engine

namespace Halvora::Core {

struct LogoInfo {
    Ref<Animator> _animator;
    Ref<Image> _mainLogo;
    std::vector<Ref<Image>> _subLogos;
};
BOOST_DESCRIBE_STRUCT(LogoInfo, (), (_animator, _mainLogo, _subLogos))

struct LogoHalvoraOnly {
    Ref<CanvasGroup> _canvasGroup;
    LogoInfo _halvora;
};
BOOST_DESCRIBE_STRUCT(LogoHalvoraOnly, (), (_canvasGroup, _halvora))

struct LogoWithPartner {
    Ref<CanvasGroup> _canvasGroup;
    LogoInfo _halvora;
    LogoInfo _partner;
};
BOOST_DESCRIBE_STRUCT(LogoWithPartner, (), (_canvasGroup, _halvora, _partner))

// The splash and loading screen. It plays and fades the maker's logo, fills a bar while the application starts, loads
// the game scene behind itself, runs the bar to its end and goes. Until then its backdrop keeps the pointer from the
// game's widgets.
class Loader : public Component {
    DECLARE_COMPONENT(Loader, Component)

public:
    static inline int NextSceneIdx = 1;
    // Raised once; a later subscriber is never called.
    static inline Event<> OnLoadComplete;

    static bool IsDone() { return _isDone; }

    void AfterProc() { Destroy(&GetGameObject()); }
    void ShowAppOpenAdIfAvailable() {}

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Validate() const override;

private:
    Routine Co_Start();
    Routine CO_Loading(Ref<CanvasGroup> logoCanvasGroup, std::vector<Ref<Animator>> animators);
    static Routine Co_FadeOut(Ref<CanvasGroup> group);
    void ShowBar();
    const std::vector<Asset<Sprite>>& PicturesForLanguage() const;
    void ShowProgress(Vec2 fullSize, float secondsLeft);

    static inline bool _isDone = false;

    Ref<RectTransform> _loadingGauge;
    Ref<GameObject> _bar;
    Ref<Image> _loadingMessage;
    std::vector<Asset<Sprite>> _loadingMessageSprites;
    std::vector<Asset<Sprite>> _loadingMessageSprites_kr;
    std::vector<Asset<Sprite>> _loadingMessageSprites_jp;
    LogoHalvoraOnly _logoHalvoraOnly;
    LogoWithPartner _logoWithParnter;
};

} // namespace Halvora::Core
