/*
 * Switches a tutorial marker on and off as the step changes. Each step that OnBoardingManager
 * announces reaches UpdateTutoProgress, which turns the whole object on at the target step and off
 * at any other. ShowArrow then chooses between the arrow that stands here and the one that leads
 * the hero, and may bring the camera over.
 */
#include "guidance/tutorial/on_boarding_field_arrow.h"

#include "battle/battle_manager.h"
#include "characters/character_skin.h"
#include "characters/player/player.h"
#include "common/camera/camera_helper.h"
#include "engine/scene/define_component.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "guidance/tutorial/onboarding_arrow.h"
#include "world/game_starter.h"

namespace Tavrel::OnBoarding {
namespace {

constexpr float LEAD_DISTANCE = 1;
constexpr float NEAR_DISTANCE = 1.5F;
constexpr float HOVER_ABOVE_MARKER = 1.5F;
constexpr float FOCUS_SECONDS = 2;

} // namespace

DEFINE_COMPONENT(OnBoardingFieldArrow, _targetProgress, _fixedArrow, _trackingArrow, _arrowTrackingType,
                 _focusCamWhenTargeted)

void OnBoardingFieldArrow::Validate() const {
    if (!_fixedArrow || !_trackingArrow)
        ReportProblem("needs both the fixed and the tracking arrow");
}

Routine OnBoardingFieldArrow::Co_Start() {
    co_await GameStarter::Co_WaitUntilLoaded();
    OnBoardingManager::OnChangeTutoProgress.Add(this, &Self::UpdateTutoProgress);
    // The event is raised when a step is set, so the step that is already current has to be
    // applied by hand.
    UpdateTutoProgress(OnBoardingManager::CurrentStep());
}

void OnBoardingFieldArrow::UpdateTutoProgress(E_TutoProgress progress) {
    if (progress == _targetProgress)
        ShowArrow();
    else
        HideArrow();
}

void OnBoardingFieldArrow::ShowArrow() {
    if (!_fixedArrow || !_trackingArrow)
        return Validate();
    SetObjectActive(true);
    _fixedArrow->SetActive(_arrowTrackingType == E_ArrowTrackingType::Fixed);
    if (_arrowTrackingType == E_ArrowTrackingType::FollowPlayer)
        LeadHero();
    else
        _trackingArrow->Hide();
    if (_focusCamWhenTargeted)
        CameraHelper::FocusCamera(&GetTransform(), FOCUS_SECONDS);
}

void OnBoardingFieldArrow::LeadHero() {
    if (!IsWhole())
        return;
    const Player* hero = BattleManager::Player();
    _trackingArrow->Show();
    // Without a hero this passes null, which ChangeTrackFrom logs and ignores, keeping its earlier
    // start.
    _trackingArrow->ChangeTrackFrom(hero ? hero->TF_Center() : nullptr, LEAD_DISTANCE);
    // The hover height builds on the fixed arrow: with that at a local y of 2, the tracking arrow
    // hovers 3.5 above this object.
    _trackingArrow->ChangeLookTo(&GetTransform(), NEAR_DISTANCE,
                                 _fixedArrow->GetTransform().LocalPosition().y + HOVER_ABOVE_MARKER);
}

} // namespace Tavrel::OnBoarding
