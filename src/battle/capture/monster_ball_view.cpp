/*
 * Shows the ball count on the throw button and passes the button's release on to
 * CaptureMonsterManager. The count comes back by event: a release spends a ball, the manager
 * announces the new count, and UpdateBallCount redraws the text and enables or disables the
 * button. Visibility follows the tutorial in the same way.
 */
#include "battle/capture/monster_ball_view.h"

#include "battle/capture/active_skill_button.h"
#include "battle/capture/capture_monster_manager.h"
#include "common/so_config_data.h"
#include "engine/scene/define_component.h"
#include "engine/ui/text.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "world/world_manager.h"

#include <fmt/core.h>

namespace Tavrel::ForSkill {

DEFINE_COMPONENT(MonsterBallView_Base, TMP_BallCount)
DEFINE_COMPONENT(MonsterBallView, _skillButton)

void MonsterBallView::Validate() const {
    if (!TMP_BallCount || !_skillButton)
        ReportProblem("needs the count's text and the button");
}

void MonsterBallView::Init() {
    // The events tell only of changes, so Init also applies the present visibility here and the
    // present count at its end.
    SetVisible(OnBoardingManager::Visible_UI_MonsterBall());
    OnBoardingManager::OnChangeVisibleUI_MonsterBall.Add(this, &MonsterBallView::UpdateVisible);
    CaptureMonsterManager::OnChangedBallCount.Add(this, &MonsterBallView::UpdateBallCount);
    if (auto* button = Linked(_skillButton, "_skillButton"))
        button->OnInputUp.Add(&CaptureMonsterManager::OnThrowMonsterBall);
    UpdateBallCount(CaptureMonsterManager::CurrBallCount(), CaptureMonsterManager::MaxBallCount());
}

void MonsterBallView::UpdateBallCount(int currCount, int maxCount) {
    const SO_ConfigData& config = WorldManager::SO_Config();
    if (Text* count = Linked(TMP_BallCount, "TMP_BallCount")) {
        // At 0 of 5 the text is "0/5" in the error colour and the button stops responding; a
        // refill announces a new count and so enables it again.
        count->SetColor(currCount > 0 ? config.Color_White : config.Color_RedError);
        count->SetText(fmt::format("{0}/{1}", currCount, maxCount));
    }
    if (_skillButton)
        _skillButton->SetInteractable(currCount > 0);
}

} // namespace Tavrel::ForSkill
