#pragma once

#include "save_data/save_data_base.h"

namespace Tavrel::SaveData {

// The monster balls in hand.
class SaveData_MonsterBall final : public SaveDataBase {
public:
    static constexpr const char* KEY_BALL_COUNT = "bc";

    int BallCount = 0;

    // A new game starts with as many balls as the hero can hold, so the tables must be loaded by now.
    SaveData_MonsterBall();

    std::string_view Filename() const override { return "save_monsterball"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_MonsterBall;
} // namespace Tavrel
