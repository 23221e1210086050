#pragma once

#include "characters/unit_fwd.h"
#include "common/record_manager.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "save_data/records/save_data_monster_ball.h"
#include "statics/enums/ability_type.h"

namespace Tavrel::ArcadeWorld::CaptureMonster {

// Starts captures, and keeps the saved number of monster balls: each throw spends one, and coming home or any ability's
// level-up refills them.
class CaptureMonsterManager final : public RecordManager<CaptureMonsterManager, SaveData_MonsterBall> {
public:
    static constexpr std::string_view C_FIELDVIEW_PATH = "ArcadeWorld/CaptureMonster/CaptureMonsterFieldView";
    static constexpr std::string_view C_UIVIEW_PATH = "ArcadeWorld/CaptureMonster/CaptureMonsterUIView";

    static inline Event<int, int> OnChangedBallCount; // the count, and its maximum

    static int CurrBallCount() { return std::max(Stored(&SaveData_MonsterBall::BallCount), 0); }
    static int MaxBallCount();

    // Does nothing unless the monster can be caught. It spends no ball: the throw did.
    static void BeginCaptured(Enemy* targetEnemy, Vec3 beginWorldPostion);
    static void OnThrowMonsterBall();
    static void RefillMonsterBall();
    static void UpdateMaxBallCount(E_AbilityType type, int level);

private:
    bool OnInit() override;
    void OnRelease() override;

    static void AnnounceBallCount() { OnChangedBallCount.Raise(CurrBallCount(), MaxBallCount()); }
};

} // namespace Tavrel::ArcadeWorld::CaptureMonster

namespace Tavrel {
using ArcadeWorld::CaptureMonster::CaptureMonsterManager;
} // namespace Tavrel
