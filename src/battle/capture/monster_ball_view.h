#pragma once

#include "ui_kit/ui_base.h"

namespace Tavrel::ForSkill {

class ActiveSkillButton;

class MonsterBallView_Base : public UIBase {
    DECLARE_COMPONENT(MonsterBallView_Base, UIBase)

public:
    Ref<Text> TMP_BallCount;
};

// The ball button with its count. It is hidden until the tutorial reveals it, and takes no press without a ball.
class MonsterBallView final : public MonsterBallView_Base {
    DECLARE_COMPONENT(MonsterBallView, MonsterBallView_Base)

public:
    void Init();

    bool Visible() const { return IsObjectActive(); }
    void SetVisible(bool visible) { SetObjectActive(visible); }
    void UpdateVisible(bool isShow) { SetVisible(isShow); }
    void UpdateBallCount(int currCount, int maxCount);

    void Validate() const override;

private:
    Ref<ActiveSkillButton> _skillButton;
};

} // namespace Tavrel::ForSkill

namespace Tavrel {
using ForSkill::MonsterBallView;
} // namespace Tavrel
