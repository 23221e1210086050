#pragma once

#include "battle/battle_fwd.h"
#include "characters/camp.h"
#include "characters/unit_stat.h"
#include "common/manager_base.h"
#include "common/time/game_timer.h"
#include "engine/core/math.h"
#include "statics/enums/bullet_enums.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Tavrel::ArcadeWorld {
class World;
}

namespace Tavrel::ArcadeWorld::Battle {

// The combat registry. It knows who is fighting on each side and answers every question about targets, builds the
// hero's stat, and is the one door through which bullets, effects and wild monsters leave their pools. A zero position
// or look vector and a scale of 1 mean "not given".
class BattleManager final : public ManagerBase<BattleManager> {
public:
    static constexpr float NOT_PICK_SAME_ENEMY_DURATION_TIME = 1.0F;
    static constexpr float NO_RANGE_LIMIT = std::numeric_limits<float>::max();

    static Tavrel::Player* Player() { return _player; }
    static World* CurWorld() { return _curWorld; }
    static int EnemyCount() { return static_cast<int>(_enemies.size()); }

    // Registration.

    static void ResetBattle(Tavrel::Player* player, World* curWorld);
    // The callbacks that every enemy is given for coming to life and for dying.
    static void RegistEnemy(CharacterBase& enemy);
    static void UnRegistEnemy(CharacterBase& enemy);
    // Drops a unit that is going away without having died, so that no query reads it after.
    static void ForgetUnit(const CharacterBase& unit);
    // The one-time set-up of a wild monster, which gives it those callbacks.
    static void InitEnemy(Enemy& enemy);
    // Sets up and revives an enemy that was placed in the scene by hand.
    static Enemy* RegistEnemyAtField(Enemy* instance);

    // Camps.

    static E_Camp GetOppositeCamp(E_Camp hostCamp);
    static E_Camp GetTargetCamp(E_Camp hostCamp, E_TargetCamp targetCamp);

    // Targets. A unit exactly at the limit is in range, and of two equally far the earlier one is chosen.

    static CharacterBase* GetUnit_NearestOpposite(const CharacterBase* hostUnit, float rangeLimit = NO_RANGE_LIMIT);
    // For an enemy this is the hero, however far away.
    static CharacterBase* GetUnit_FarthestOpposite(const CharacterBase* hostUnit, float rangeLimit = NO_RANGE_LIMIT);

    static CharacterBase* GetNearestEnemy(Vec3 hostPos, const CharacterBase* hostUnit,
                                          float rangeLimit = NO_RANGE_LIMIT, bool isNotPickSameEnemyInOneSec = false);
    static CharacterBase* GetFarthestEnemy(Vec3 hostPos, const CharacterBase* hostUnit,
                                           float rangeLimit = NO_RANGE_LIMIT, bool isNotPickSameEnemyInOneSec = false);
    static CharacterBase* GetNearestEnemy_NotPickSameEnemy(Vec3 hostPos, const CharacterBase* hostUnit,
                                                           float rangeLimit = NO_RANGE_LIMIT);
    // With the flag, an enemy picked in the last second is chosen only when there is no other.
    static CharacterBase* GetExtremeDistanceEnemy(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                                  bool findFarthest, bool isNotPickSameEnemyInOneSec = false);

    // Among the hero, dead or alive, and the living allies. The flag is ignored.
    static CharacterBase* GetNearestAlly(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit = NO_RANGE_LIMIT,
                                         bool isNotPickSameEnemyInOneSec = false);
    static CharacterBase* GetFarthestAlly(Vec3 hostPos, const CharacterBase* hostUnit,
                                          float rangeLimit = NO_RANGE_LIMIT, bool isNotPickSameEnemyInOneSec = false);
    static CharacterBase* GetExtremeDistanceAlly(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                                 bool findFarthest, bool isNotPickSameEnemyInOneSec = false);

    static void AddPickedEnemy(CharacterBase& e);
    static void UpdatePickedEnemyList(float deltaTime);

    // From the ability levels and the main weapon. An ability without a row counts as the stat's default.
    static UnitStat GetPlayerStat();

    // Factories. Each gives null when its pool gives nothing.

    static Bullet* CreateBullet(std::string_view key, CharacterBase* hostUnit, bool isCrit = false,
                                Vec3 startPosOverride = VEC_ZERO, Vec3 lookVector = VEC_ZERO);
    static Bullet* CreateBullet_WithOverrideData(std::string_view key,
                                                 std::shared_ptr<const Halvora::Statics::BulletData> overrideData,
                                                 const UnitStat& hostStatSnapshot, CharacterBase* hostUnit, bool isCrit,
                                                 Vec3 startPosOverride = VEC_ZERO, Vec3 lookVector = VEC_ZERO);
    static Effect* CreateEffect(std::string_view key, Vec3 startPosOverride, Vec3 lookVector = VEC_ZERO,
                                float scaleOverride = 1);
    static Effect* CreateEffect(std::string_view key, CharacterBase* hostUnit, Vec3 startPosOverride = VEC_ZERO,
                                Vec3 lookVector = VEC_ZERO, float scaleOverride = 1);
    static Effect* CreateEffect_FromResources(GameObject* origin, Vec3 startPosOverride, Vec3 lookVector = VEC_ZERO,
                                              float scaleOverride = 1);
    static Enemy* CreateEnemy(std::string_view key);

private:
    // A registered enemy with the transform that places it, so that a query reaches the position without going
    // through the unit. A unit leaves the list before it is destroyed, so neither pointer dangles.
    struct Fighter {
        CharacterBase* unit;
        const Transform* transform;
    };

    struct PickedEnemy {
        Ref<CharacterBase> enemy;
        GameTimer timer;
    };

    bool OnInit() override;
    void OnRelease() override;

    static void StoreAllies(const std::vector<Ref<Ally>>& allies);
    static bool WasPicked(const CharacterBase* enemy);

    static inline Ref<Tavrel::Player> _player;
    static inline Ref<World> _curWorld;
    // Kept past the end of the program, for units that are destroyed later.
    [[clang::no_destroy]] static inline std::vector<Fighter> _enemies;
    static inline std::vector<Ref<CharacterBase>> _allies;
    static inline std::vector<PickedEnemy> _pickedEnemyList;
};

} // namespace Tavrel::ArcadeWorld::Battle

namespace Tavrel {
using ArcadeWorld::Battle::BattleManager;
} // namespace Tavrel
