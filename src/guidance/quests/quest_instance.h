#pragma once

#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "foundation/namespaces.h"
#include "statics/records/quest_data.h"

namespace Engine {
struct Sprite;
}

namespace Tavrel::Quest {

class IEventParam;

// One active quest: its row, its progress and its two pictures. The progress may pass the target.
class QuestInstance {
public:
    static constexpr std::string_view ICN_PATH_QUEST = "Quest/Icon/";
    static constexpr std::string_view ICN_PATH_ENEMYFACE = "ArcadeWorld/EnemyFace/Face_";

    Event<int> OnProgress;
    Event<> OnAchieve;
    // Before the reward is paid and the successor received.
    Event<> OnComplete;

    QuestInstance(const Halvora::Statics::QuestData& data, int progression);

    const Halvora::Statics::QuestData& Data() const { return *_data; }
    void SetData(const Halvora::Statics::QuestData& data);
    int ID() const { return _data->id; }
    int NextID() const { return _data->Next_Id; }
    E_QuestType Quest_Type() const { return _data->Quest_Type_Enum; }
    const std::string& Title() const { return _data->Title; }
    const std::string& Desc() const { return _data->Desc; }
    E_GlobalEventType Condition_Type() const { return _data->Condition_Type_Enum; }
    int Condition_Param() const { return _data->Condition_Param; }
    int Condition_Count() const { return _data->Condition_Value; }
    int Reward_Count() const { return _data->Reward_Value; }
    const Asset<Sprite>& ConditionTypeIcon() const { return _condtionTypeIcon; }
    const Asset<Sprite>& RewardTypeIcon() const { return _rewardTypeIcon; }
    // Whether the condition's parameter is a kind of monster.
    bool IsAboutMonster() const;
    std::string GetDescText_FilledWithConditions() const;

    int Progression() const { return _progression; }
    void SetProgression(int count, bool invokeCallBack);
    // 1 for a quest without a target.
    float progressionRate() const;
    bool IsAchieved() const { return _progression >= Condition_Count(); }

    void OnUpdateEventCount(E_GlobalEventType type, const IEventParam& param);
    // These two do nothing below the target.
    void Achieve();
    void Complete();

private:
    const Halvora::Statics::QuestData* _data = nullptr;
    int _progression;
    Asset<Sprite> _condtionTypeIcon;
    Asset<Sprite> _rewardTypeIcon;
};

// Moves the tutorial to the step that a quest's row names, in any letter case. Any other text is ignored.
void EnterNamedTutorialStep(std::string_view stepName);

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::QuestInstance;
} // namespace Tavrel
