/*
 * Opens an area through its animator when the tutorial reaches the target step. Co_Start waits for
 * the load, subscribes, and checks the current step once, which puts an area whose step has come
 * or gone straight into its opened state. Otherwise the announcement of the target step plays the
 * opening.
 */
#include "guidance/tutorial/on_boarding_lock_area.h"

#include "common/camera/camera_helper.h"
#include "engine/animation/animator.h"
#include "engine/scene/define_component.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "world/game_starter.h"

namespace Tavrel::OnBoarding {
namespace {

constexpr float FOCUS_SECONDS = 2;
constexpr float LINGER_SECONDS = 5;

} // namespace

DEFINE_COMPONENT(OnBoardingLockArea, _targetProgress, _focusWhenTargeted, _destroyAfterOpen, _animator)

void OnBoardingLockArea::Validate() const {
    if (!_animator)
        ReportProblem("has no animator");
}

Routine OnBoardingLockArea::Co_Start() {
    co_await GameStarter::Co_WaitUntilLoaded();
    OnBoardingManager::OnChangeTutoProgress.Add(this, &Self::UpdateTutoProgress);
    CheckAndSetOpenned_Immediately(OnBoardingManager::CurrentStep());
}

void OnBoardingLockArea::CheckAndSetOpenned_Immediately(E_TutoProgress tutoProgress) {
    // Steps compare by their order in the enum, so the target and whatever follows it pass.
    if (tutoProgress < _targetProgress || _isOpened)
        return;
    PlayState("Opened");
    _isOpened = true;
    if (_destroyAfterOpen)
        Destroy(&GetGameObject());
    // An area found open at launch has no step left to wait for.
    OnBoardingManager::OnChangeTutoProgress.RemoveAll(this);
}

void OnBoardingLockArea::UpdateTutoProgress(E_TutoProgress progress) {
    if (progress != _targetProgress)
        return;
    PlayState("Opening");
    if (_focusWhenTargeted)
        CameraHelper::FocusCamera(&GetTransform(), FOCUS_SECONDS);
    _isOpened = true;
    // Removing the object at once would cut the opening short, so it stays for another 5 seconds.
    if (_destroyAfterOpen)
        StartRoutine(WaitAndDestroy());
}

void OnBoardingLockArea::PlayState(std::string_view state) {
    if (_animator)
        _animator->Play(state);
    else
        Validate();
}

Routine OnBoardingLockArea::WaitAndDestroy() {
    co_await WaitForSeconds(LINGER_SECONDS);
    Destroy(&GetGameObject());
}

} // namespace Tavrel::OnBoarding
