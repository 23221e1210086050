/*
 * Lends unit HUDs from one pool for each type. The first call of Instance makes the object, and
 * Init fills the table of pools if it came from its template; Alloc_CharacterHUD then looks up the
 * pool and takes a HUD from it.
 */
#include "characters/hud/character_hud_manager.h"

#include "common/kept_instance.h"
#include "common/load_complete.h"
#include "engine/scene/define_component.h"
#include "foundation/pool/object_pool.h"

namespace Tavrel::ArcadeWorld::CharacterHUD {

DEFINE_COMPONENT(CharacterHUDManager, _tf_playerHUD_Parent, _tf_enemyHUD_Parent, _tf_allyHUD_Parent)

CharacterHUDManager::CharacterHUDManager() = default;

CharacterHUDManager::~CharacterHUDManager() = default;

CharacterHUDManager* CharacterHUDManager::Instance() {
    if (_instance)
        return _instance;
    const auto [made, fromTemplate] = MakeKeptInstance<CharacterHUDManager>(ORIGIN_PATH, "CharacterHUDManager");
    _instance = made;
    // A bare instance has no parents to put HUDs under, so its table stays empty and each request
    // returns null.
    if (fromTemplate)
        _instance->Init();
    return _instance;
}

void CharacterHUDManager::Start() {
    // A copy other than the kept instance, such as one placed in a scene, removes its whole
    // object.
    if (IsSurplusCopy(*this, _instance, "CharacterHUDManager"))
        Destroy(&GetGameObject());
}

void CharacterHUDManager::Validate() const {
    if (!_tf_playerHUD_Parent || !_tf_enemyHUD_Parent || !_tf_allyHUD_Parent)
        ReportProblem("needs a parent for each side's HUDs");
}

void CharacterHUDManager::Init() {
    // Instance calls this, and it is public too; a second run must not add the same pools again.
    if (std::exchange(_isInitialized, true))
        return;
    const auto add = [this](E_CharacterHUDType type, std::string_view path, Transform* parent, int capacity) {
        _hudPoolDict.Add(type, LoadComplete<CharacterHUDBase>(path), parent, capacity);
    };
    add(E_CharacterHUDType::Player, PATH_HUD_PLAYER, _tf_playerHUD_Parent, 1);
    add(E_CharacterHUDType::Enemy, PATH_HUD_ENEMY, _tf_enemyHUD_Parent, 30);
    add(E_CharacterHUDType::Ally, PATH_HUD_ALLY, _tf_allyHUD_Parent, 5);
    // Elites share the parent of the ordinary enemies but have a template and pool of their own.
    add(E_CharacterHUDType::Enemy_Elite, PATH_HUD_ENEMY_ELITE, _tf_enemyHUD_Parent, 5);
}

CharacterHUDBase* CharacterHUDManager::Alloc_CharacterHUD(E_CharacterHUDType type) {
    auto* pool = _hudPoolDict.Find(type, "CharacterHUDManager", "Alloc_CharacterHUD");
    if (!pool)
        return nullptr;
    CharacterHUDBase* hud = pool->Get();
    if (!hud)
        Log::Error("[CharacterHUDManager - Alloc_CharacterHUD] pool로 부터 hud를 받아오지 못함!");
    return hud;
}

} // namespace Tavrel::ArcadeWorld::CharacterHUD
