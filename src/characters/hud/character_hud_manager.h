#pragma once

#include "characters/hud/character_hud_base.h"
#include "characters/hud/character_hud_type.h"
#include "common/pools/keyed_pools.h"

namespace Tavrel::ArcadeWorld::CharacterHUD {

// The screen canvas of the unit HUDs, and their pools. It outlives scenes. A unit borrows a HUD here and gives it back
// through the HUD's own pool.
class CharacterHUDManager final : public Component {
    DECLARE_COMPONENT(CharacterHUDManager, Component)

public:
    static constexpr std::string_view ORIGIN_PATH = "ArcadeWorld/CharacterHUD/CharacterHUDManager";
    static constexpr std::string_view PATH_HUD_PLAYER = "ArcadeWorld/CharacterHUD/PlayerHUDCanvas";
    static constexpr std::string_view PATH_HUD_ENEMY = "ArcadeWorld/CharacterHUD/EnemyHUDCanvas";
    static constexpr std::string_view PATH_HUD_ALLY = "ArcadeWorld/CharacterHUD/AllyHUDCanvas";
    static constexpr std::string_view PATH_HUD_ENEMY_ELITE = "ArcadeWorld/CharacterHUD/EnemyHUDCanvas_Elite";

    // Made on first use. Without its template it is a bare one, which lends nothing.
    static CharacterHUDManager* Instance();

    CharacterHUDManager();
    ~CharacterHUDManager() override;

    void Init();
    // Null, with an error line, when there is none to be had.
    CharacterHUDBase* Alloc_CharacterHUD(E_CharacterHUDType type);

    void Start() override;
    void Validate() const override;

private:
    static inline Ref<CharacterHUDManager> _instance;

    Ref<Transform> _tf_playerHUD_Parent;
    Ref<Transform> _tf_enemyHUD_Parent;
    Ref<Transform> _tf_allyHUD_Parent;

    ObjectPool::KeyedPools<E_CharacterHUDType, CharacterHUDBase> _hudPoolDict;
    bool _isInitialized = false;
};

} // namespace Tavrel::ArcadeWorld::CharacterHUD

namespace Tavrel {
using ArcadeWorld::CharacterHUD::CharacterHUDManager;
} // namespace Tavrel
