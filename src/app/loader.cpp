/*
 * Runs the start screen as one chain of coroutines: logo, fade, loading gauge, next scene.
 * Co_Start picks the logo group and waits for CO_Loading, which waits in turn for Co_FadeOut, then
 * moves the gauge until the app is initialized and the timer has run out. Afterwards Co_Start
 * tells the listeners and sets the done flag. The object is kept across scenes because the next
 * scene is loaded while the gauge is still filling.
 */
#include "app/loader.h"

#include "app/analytics/analytics.h"
#include "app/app.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/render/sprite.h"
#include "engine/scene/define_component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/build_setting.h"

namespace Halvora::Core {
namespace {

using BuildTools::BuildSetting;

constexpr double LOGO_SECONDS = 1;
constexpr float FADE_LOG_INTERVAL = 5;
constexpr float GAUGE_SECONDS = 5;
// Timer seconds used up per real second once the app is ready: 3 left are gone in 0.6.
constexpr float GAUGE_FINISH_SPEED = 5;
constexpr float GAUGE_START_WIDTH = 15;

void ShowGroup(CanvasGroup* group, bool shown) {
    if (!group)
        return;
    group->SetObjectActive(shown);
    group->SetAlpha(shown ? 1 : 0);
}

void ShowAtNativeSize(Image* image, const Asset<Sprite>& sprite) {
    if (!image)
        return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

// True for "1.2.0" and "1.2.00", false for "1.2.10" and for "1.2.", whose last part is empty.
// Without a dot, find_last_of gives npos, and adding 1 wraps to 0, so the whole text is tested.
bool LastPartIsZero(std::string_view version) {
    const std::string_view last = version.substr(version.find_last_of('.') + 1);
    return !last.empty() && last.find_first_not_of('0') == std::string_view::npos;
}

} // namespace

DEFINE_COMPONENT(Loader, _loadingGauge, _bar, _loadingMessage, _loadingMessageSprites, _loadingMessageSprites_kr,
                 _loadingMessageSprites_jp, _logoHalvoraOnly, _logoWithParnter)

void Loader::OnEnable() {
    Log::Info("[Halvora.Loader.OnEnable]");
}

void Loader::OnDisable() {
    Log::Info("[Halvora.Loader.OnDisable]");
}

void Loader::Start() {
    StartRoutine(Co_Start());
}

void Loader::OnDestroy() {
    Log::Info("[Halvora.Loader.OnDestroy] Begin");
    if (BuildSetting::IS_DEV())
        return;
    if (!LastPartIsZero(Application::Version()))
        Analytics::LogMobileAnalytics("last_promo_fail", MA_PARAM::version, Application::Version());
    Log::Info("[Halvora.Loader.OnDestroy] End");
}

void Loader::Validate() const {
    if (!_loadingGauge || !_bar || !_loadingMessage)
        ReportProblem("needs _loadingGauge, _bar and _loadingMessage");
    if (!_logoHalvoraOnly._canvasGroup || !_logoWithParnter._canvasGroup)
        ReportProblem("needs a _canvasGroup for each logo group");
}

Routine Loader::Co_Start() {
    Log::Info("[Halvora.Loader.Start] Begin");
    KeepAcrossScenes(GetGameObject());

    const Asset<Sprite> partnerLogo = BuildSetting::PartnerLogo();
    ShowGroup(_logoHalvoraOnly._canvasGroup, partnerLogo == nullptr);
    ShowGroup(_logoWithParnter._canvasGroup, partnerLogo != nullptr);

    Log::Info("[Halvora.Loader.Start] Proc Co_Loading");
    if (partnerLogo) {
        const LogoInfo& partner = _logoWithParnter._partner;
        ShowAtNativeSize(partner._mainLogo, partnerLogo);
        for (Image* subLogo : partner._subLogos)
            ShowAtNativeSize(subLogo, partnerLogo);
        co_await CO_Loading(_logoWithParnter._canvasGroup, {_logoWithParnter._halvora._animator, partner._animator});
    } else {
        co_await CO_Loading(_logoHalvoraOnly._canvasGroup, {_logoHalvoraOnly._halvora._animator});
    }

    Log::Info("[Halvora.Loader.Start] Invoke onload complete");
    OnLoadComplete.Raise();
    // Cleared so that a listener is not called again by a later raise. The done flag follows, so
    // listeners run before it is set here.
    OnLoadComplete.Clear();
    Log::Info("[Halvora.Loader.Start] isDone TRUE");
    _isDone = true;
    AfterProc();
    Log::Info("[Halvora.Loader.Start] End");
}

Routine Loader::CO_Loading(Ref<CanvasGroup> logoCanvasGroup, std::vector<Ref<Animator>> animators) {
    Log::Info("[Halvora.Loader.CO_Loading] Begin");
    // Read before ShowProgress first changes the width, since this is the size that the gauge
    // grows back to.
    const Vec2 fullSize = _loadingGauge ? _loadingGauge->SizeDelta() : Vec2();
    co_await NextFrame();

    Log::Info("[Halvora.Loader.CO_Loading] Proc. UI Directing");
    for (Animator* animator : animators) {
        if (animator)
            animator->Play("Logo");
    }
    co_await WaitForSeconds(LOGO_SECONDS);

    Log::Info("[Halvora.Loader.CO_Loading] Proc. UI Alpha Directing");
    co_await Co_FadeOut(logoCanvasGroup);

    Log::Info("[Halvora.Loader.CO_Loading] Proc. Bar Show");
    ShowBar();
    // Initialization may outlast the timer and take it to zero or below; the finishing loop is
    // then skipped.
    float loadingTimer = GAUGE_SECONDS;
    while (!App::IsInitialized()) {
        loadingTimer -= Time::DeltaTime();
        ShowProgress(fullSize, loadingTimer);
        co_await NextFrame();
    }

    Scene::Load(NextSceneIdx);
    Log::Info("[Halvora.Loader.CO_Loading] Proc. finish timer");
    while (loadingTimer > 0) {
        loadingTimer -= GAUGE_FINISH_SPEED * Time::DeltaTime();
        ShowProgress(fullSize, loadingTimer);
        co_await NextFrame();
    }
    // The loop can step past zero, so the exact full width is set here and left for one frame.
    ShowProgress(fullSize, 0);
    co_await NextFrame();
    Log::Info("[Halvora.Loader.CO_Loading] End.");
}

// Fades over about one second of scaled time. At a time scale of 0 the progress stands still, yet
// the log line, which counts unscaled time, still comes about every 5 seconds.
Routine Loader::Co_FadeOut(Ref<CanvasGroup> group) {
    float sinceLogLine = FADE_LOG_INTERVAL;
    for (float progress = 0; progress <= 1;) {
        if (sinceLogLine >= FADE_LOG_INTERVAL) {
            sinceLogLine -= FADE_LOG_INTERVAL;
            Log::Info("[Halvora.Loader.Co_Loading.DirectingWhile] timescale: {}", Time::Scale());
        }
        sinceLogLine += Time::UnscaledDeltaTime();
        progress += Time::DeltaTime();
        // The last step can overshoot, say from 0.99 to 1.01, and the clamp then makes alpha 0.
        // The group may go away during a wait, so it is tested on each pass.
        if (group)
            group->SetAlpha(Clamp01(1 - progress));
        co_await NextFrame();
    }
}

void Loader::ShowBar() {
    if (_bar)
        _bar->SetActive(true);
    if (!_loadingMessage)
        return;
    const std::vector<Asset<Sprite>>& pictures = PicturesForLanguage();
    const int count = static_cast<int>(pictures.size());
    // Relies on Range leaving out its upper bound: with 3 pictures the index must be 0 to 2.
    const Asset<Sprite> picture = count > 0 ? pictures[static_cast<std::size_t>(Random::Range(0, count))] : nullptr;
    _loadingMessage->SetSprite(picture);
    _loadingMessage->SetObjectActive(picture != nullptr);
}

// Japanese and Korean use their own list even when it is empty, with no fallback to the default
// one; ShowBar then hides the message.
const std::vector<Asset<Sprite>>& Loader::PicturesForLanguage() const {
    switch (App::Language()) {
    case SystemLanguage::Japanese:
        return _loadingMessageSprites_jp;
    case SystemLanguage::Korean:
        return _loadingMessageSprites_kr;
    default:
        return _loadingMessageSprites;
    }
}

// With a full width of 515 and 2.5 seconds left, the gauge is halfway: 15 + 0.5 * 500 = 265. The
// height is the same at both ends, so the width alone changes.
void Loader::ShowProgress(Vec2 fullSize, float secondsLeft) {
    if (_loadingGauge)
        _loadingGauge->SetSizeDelta(
            Lerp(Vec2(GAUGE_START_WIDTH, fullSize.y), fullSize, 1 - secondsLeft / GAUGE_SECONDS));
}

} // namespace Halvora::Core
