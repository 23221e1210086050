#pragma once

#include "characters/unit_fwd.h"
#include "foundation/behaviour_base.h"

namespace Engine {
class Camera;
}
namespace Tavrel::Common {
class Tracker;
}
namespace Tavrel::ForSkill {
class BattleFieldSkillAimingView;
}
namespace Tavrel::UI {
class MainUI;
}

namespace Tavrel::ArcadeWorld {

class World;

// Turns the loaded game scene into a playable stage. World objects wait for it before they touch a manager or a save
// record:
//
//     co_await GameStarter::Co_WaitUntilLoaded();
class GameStarter : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(GameStarter, Halvora::Util::BehaviourBase)

public:
    static bool LoadFinished() { return _loadFinished; }
    // Costs no frame once the load has finished.
    static Routine Co_WaitUntilLoaded();

    void Awake() override;
    void Validate() const override;

private:
    Routine Co_Start();
    void RegistPlacedEnemies() const;
    static void ReportIfAbsent();

    static inline bool _loadFinished = false;
    static inline bool _lookedFor = false;

    Ref<Player> _player;
    Ref<Camera> _mainCamera;
    Ref<Common::Tracker> _tracker;
    Ref<Tavrel::UI::MainUI> _uiManager;
    Ref<World> _firstWorld;
    Ref<Transform> _tf_Layer_Effect;
    Ref<Transform> _tf_Layer_Bullet;
    Ref<Transform> _tf_InitEnemyContainer;
    Ref<ForSkill::BattleFieldSkillAimingView> _battleFieldSkillAimingView;
};

} // namespace Tavrel::ArcadeWorld

namespace Tavrel {
using ArcadeWorld::GameStarter;
} // namespace Tavrel
