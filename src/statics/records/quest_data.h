#pragma once

#include <string>
#include <vector>

#include "statics/data.h"
#include "statics/enums/global_event_type.h"
#include "statics/enums/item_type.h"
#include "statics/enums/quest_type.h"

namespace Halvora::Statics {

// One quest, found by id.
struct QuestData : Data {
    static constexpr const char* TABLE_NAME = "QuestData";

    bool Accumulate = false;
    std::string CondFinishedOnboarding; // the name of the tutorial step entered when it is achieved
    int Condition_Param = 0;
    int Condition_Type = 0;
    int Condition_Value = 0;
    std::string Desc;
    int Next_Id = 0;
    int Quest_Type = 0;
    int Reward_Param = 0;
    int Reward_Type = 0;
    int Reward_Value = 0;
    std::string StartOnboarding; // the name of the tutorial step entered when it is received
    std::string Title;

    Tavrel::E_GlobalEventType Condition_Type_Enum{};
    Tavrel::E_QuestType Quest_Type_Enum{};
    Tavrel::E_ItemType Reward_Type_Enum{};

    void ParseJson() override;

    // Null, with an error line, when there is no such row.
    static const QuestData* Get(int id);
    static std::vector<const QuestData*> GetAllData();
};
BOOST_DESCRIBE_STRUCT(QuestData, (Data),
                      (Accumulate, CondFinishedOnboarding, Condition_Param, Condition_Type, Condition_Value, Desc,
                       Next_Id, Quest_Type, Reward_Param, Reward_Type, Reward_Value, StartOnboarding, Title,
                       Condition_Type_Enum, Quest_Type_Enum, Reward_Type_Enum))

} // namespace Halvora::Statics
