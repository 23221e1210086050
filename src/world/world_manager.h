#pragma once

#include "characters/unit_fwd.h"
#include "common/record_manager.h"
#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "save_data/records/save_data_world.h"

#include <map>
#include <memory>
#include <string_view>

namespace Engine {
class Camera;
}
namespace Halvora::Statics {
struct EnemySpawnGroupData;
}
namespace Tavrel::Common {
struct SO_ConfigData;
}
namespace Tavrel::ForSkill {
class BattleFieldSkillAimingView;
}
namespace Tavrel::UI {
class MainUI;
}

namespace Tavrel::ArcadeWorld {

class World;

// What the whole game needs to reach of the world (the hero, the camera, the HUD, the anchor points, the tuning asset),
// the world's save record, and the registry of spawn groups. The pointers are null until the stage is loaded.
class WorldManager final : public RecordManager<WorldManager, SaveData_World> {
public:
    using SpawnerStatusList = Halvora::Util::OrderedMap<int, std::shared_ptr<EnemySpawnerStatus>>;

    static inline Event<int> OnChangeUnlockedStage;

    static void LoadStage(Tavrel::Player* player, Vec3 startingPosition, ArcadeWorld::World& world, Camera* mainCamera,
                          Tavrel::UI::MainUI* mainUI);
    static void SetPoolLayers(Transform* tf_Layer_Effect, Transform* tf_Layer_Bullet);
    static void InitPlayer();

    // Loaded on first use; a missing asset is logged and reads as the defaults.
    static const Common::SO_ConfigData& SO_Config();

    static Tavrel::Player* Player() { return _player; }
    static void SetPlayer(Tavrel::Player* player);
    static ArcadeWorld::World* World() { return _world; }
    static void SetWorld(ArcadeWorld::World* world);
    static Camera* MainCamera() { return _mainCamera; }
    static void SetMainCamera(Camera* camera);
    static Tavrel::UI::MainUI* MainUI() { return _mainUI; }
    static void SetMainUI(Tavrel::UI::MainUI* mainUI);
    static ForSkill::BattleFieldSkillAimingView* BattleFieldSkillAimingView() { return _aimingView; }
    static void SetBattleFieldSkillAimingView(ForSkill::BattleFieldSkillAimingView* view);

    static Vec3 StartingPosition() { return _startingPosition; }
    static void SetStartingPosition(Vec3 position) { _startingPosition = position; }
    static Transform* TF_Start() { return _tf_Start; }
    static void SetTF_Start(Transform* point) { _tf_Start = point; }
    static Transform* TF_Home() { return _tf_Home; }
    static void SetTF_Home(Transform* point) { _tf_Home = point; }
    static Transform* TF_WorldCenter() { return _tf_WorldCenter; }
    static void SetTF_WorldCenter(Transform* point) { _tf_WorldCenter = point; }
    static Transform* TF_Layer_Effect() { return _tf_Layer_Effect; }
    static void SetTF_Layer_Effect(Transform* layer) { _tf_Layer_Effect = layer; }
    static Transform* TF_Layer_Bullet() { return _tf_Layer_Bullet; }
    static void SetTF_Layer_Bullet(Transform* layer) { _tf_Layer_Bullet = layer; }

    static Vec3 LoadedPlayerPosition();
    // By the bonfire once that is unlocked. Until then the origin, which also becomes the stored position.
    static Vec3 RebirthPosition();

    static int UnlockedStage();
    // Raises OnChangeUnlockedStage even when the stage stays the same.
    static void SetUnlockedStage(int stage);
    static void UpdateUnlockedStage(int playerLevel);

    // Gives a group its row and its saved status; both are null, after an error line, for an unknown key. The first
    // group of each kind of monster can then be found by FindEnemySpawnGroup.
    static void RegistEnemySpawner(std::string_view spawnerKey, EnemySpawnGroup& spawnGroup,
                                   const Halvora::Statics::EnemySpawnGroupData*& data,
                                   std::shared_ptr<EnemySpawnerStatus>& status);
    static EnemySpawnGroup* FindEnemySpawnGroup(int enemyID);
    static std::map<int, Ref<EnemySpawnGroup>>& EnemySpawnerGroupList() { return _enemySpawnerGroupList; }
    // Null without a record.
    static SpawnerStatusList* EnemySpawnerStatusList();

    // Each of these first copies the hero's position into the record.
    static void ReserveSave();
    static void ReserveLoosySave();
    static void Save();
    // Keeps the stored position while there is no hero.
    static void SetSaveData_PlayerPosition();

private:
    bool OnInit() override;
    void OnRelease() override;

    static void HandOutPlayer();

    static inline std::map<int, Ref<EnemySpawnGroup>> _enemySpawnerGroupList;

    static inline Ref<Tavrel::Player> _player;
    static inline Ref<ArcadeWorld::World> _world;
    static inline Ref<Camera> _mainCamera;
    static inline Ref<Tavrel::UI::MainUI> _mainUI;
    static inline Ref<ForSkill::BattleFieldSkillAimingView> _aimingView;
    static inline Vec3 _startingPosition = VEC_ZERO;
    static inline Ref<Transform> _tf_Start;
    static inline Ref<Transform> _tf_Home;
    static inline Ref<Transform> _tf_WorldCenter;
    static inline Ref<Transform> _tf_Layer_Effect;
    static inline Ref<Transform> _tf_Layer_Bullet;
};

} // namespace Tavrel::ArcadeWorld

namespace Tavrel {
using ArcadeWorld::WorldManager;
} // namespace Tavrel
