/*
 * Appends the unlock level of the enclosing gate's stage to the text already on the object, once
 * on waking.
 */
#include "battle/stage_gates/stage_level_label.h"

#include "battle/stage_gates/stage_blocker.h"
#include "engine/scene/define_component.h"
#include "engine/ui/text.h"
#include "statics/data_base.h"
#include "statics/records/stage_data.h"

namespace Tavrel::ArcadeWorld::Battle::StageBlock {

DEFINE_COMPONENT(StageLevelLabel)

void StageLevelLabel::Awake() {
    const auto* gate = GetGameObject().GetComponentInParent<StageBlocker>();
    const auto* stage =
        gate ? Halvora::Statics::DataBase::Get<Halvora::Statics::StageData>(gate->TargetStage()) : nullptr;
    auto* label = GetComponent<Text>();
    if (!stage || !label)
        return ReportProblem("needs a text, and a gate whose stage has a row");
    // The number is added, not swapped in: a text of "Lv. " and an UnlockLevel of 12 give "Lv.
    // 12".
    label->SetText(label->GetText() + std::to_string(stage->UnlockLevel));
}

} // namespace Tavrel::ArcadeWorld::Battle::StageBlock
