#include "characters/hud/character_hud_manager.h"

#include "common/load_complete.h"
#include "engine/core/enum_names.h"
#include "engine/scene/define_component.h"
#include "foundation/pool/object_pool.h"

namespace Tavrel::ArcadeWorld::CharacterHUD {

DEFINE_COMPONENT(CharacterHUDManager, _tf_playerHUD_Parent, _tf_enemyHUD_Parent, _tf_allyHUD_Parent)

CharacterHUDManager::CharacterHUDManager() = default;

CharacterHUDManager::~CharacterHUDManager() = default;

CharacterHUDManager* CharacterHUDManager::Instance() {
    if (_instance)
        return _instance;
    const auto* origin = Templates::Load<CharacterHUDManager>(ORIGIN_PATH);
    _instance =
        origin ? &Instantiate(*origin) : &GameObject::Create("CharacterHUDManager").AddComponent<CharacterHUDManager>();
    KeepAcrossScenes(_instance->GetGameObject());
    if (origin)
        _instance->Init();
    return _instance;
}

void CharacterHUDManager::Start() {
    if (_instance == this)
        return;
    Log::Warning("CharacterHUDManager - Start 생성된 static instance 외에 다른 인스턴스의 start가 호출되었으므로 해당 "
                 "인스턴스를 파괴합니다.");
    Destroy(&GetGameObject());
}

void CharacterHUDManager::Validate() const {
    if (!_tf_playerHUD_Parent || !_tf_enemyHUD_Parent || !_tf_allyHUD_Parent)
        ReportProblem("needs a parent for each side's HUDs");
}

void CharacterHUDManager::Init() {
    if (std::exchange(_isInitialized, true))
        return;
    AddPool(E_CharacterHUDType::Player, PATH_HUD_PLAYER, _tf_playerHUD_Parent, 1);
    AddPool(E_CharacterHUDType::Enemy, PATH_HUD_ENEMY, _tf_enemyHUD_Parent, 30);
    AddPool(E_CharacterHUDType::Ally, PATH_HUD_ALLY, _tf_allyHUD_Parent, 5);
    AddPool(E_CharacterHUDType::Enemy_Elite, PATH_HUD_ENEMY_ELITE, _tf_enemyHUD_Parent, 5);
}

void CharacterHUDManager::AddPool(E_CharacterHUDType type, std::string_view path, Transform* parent, int capacity) {
    if (auto* origin = LoadComplete<CharacterHUDBase>(path))
        _hudPoolDict[type] = std::make_unique<Pool>(origin, parent, capacity);
}

CharacterHUDBase* CharacterHUDManager::Alloc_CharacterHUD(E_CharacterHUDType type) {
    const auto found = _hudPoolDict.find(type);
    if (found == _hudPoolDict.end()) {
        Log::Error("[{0} - {1}] _dmgFontPoolDict로 부터 타입에 해당하는 풀을 찾지 못함! {2}", "CharacterHUDManager",
                   "Alloc_CharacterHUD", EnumName(type));
        return nullptr;
    }
    CharacterHUDBase* hud = found->second->Get();
    if (!hud)
        Log::Error("[CharacterHUDManager - Alloc_CharacterHUD] pool로 부터 hud를 받아오지 못함!");
    return hud;
}

} // namespace Tavrel::ArcadeWorld::CharacterHUD
