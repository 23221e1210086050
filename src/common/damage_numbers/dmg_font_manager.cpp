#include "common/damage_numbers/dmg_font_manager.h"

#include "characters/character_base.h"
#include "engine/scene/define_component.h"
#include "foundation/pool/object_pool.h"

namespace Tavrel::Common::DMGFontSpace {

namespace {

E_DmgFontType LookOf(const CharacterBase& hitUnit, bool isCrit, bool isSubWeaponAttack) {
    if (hitUnit.Camp() == E_Camp::Ally)
        return E_DmgFontType::DF_Player;
    if (isSubWeaponAttack)
        return E_DmgFontType::DF_Ally;
    return isCrit ? E_DmgFontType::DF_Critical : E_DmgFontType::DF_Normal;
}

} // namespace

DEFINE_COMPONENT(DmgFontManager, _tf_playerDmgFont_Parent, _tf_allyDmgFont_Parent, _tf_critDmgFont_Parent,
                 _tf_normalDmgFont_Parent)

DmgFontManager::DmgFontManager() = default;
DmgFontManager::~DmgFontManager() = default;

DmgFontManager& DmgFontManager::Instance() {
    if (_instance)
        return *_instance;
    // Without its template, which is logged, it has no canvas and the numbers go unseen.
    const auto* origin = Templates::Load<DmgFontManager>(ORIGIN_PATH);
    _instance = origin ? &Instantiate(*origin) : &GameObject::Create("DmgFontManager").AddComponent<DmgFontManager>();
    KeepAcrossScenes(_instance->GetGameObject());
    _instance->Init();
    return *_instance;
}

void DmgFontManager::Init() {
    if (std::exchange(_isInitialized, true))
        return;
    AddPool(E_DmgFontType::DF_Player, PATH_DMGFONT_PLAYER, _tf_playerDmgFont_Parent, 50);
    AddPool(E_DmgFontType::DF_Ally, PATH_DMGFONT_ALLY, _tf_allyDmgFont_Parent, 30);
    AddPool(E_DmgFontType::DF_Critical, PATH_DMGFONT_CRIT, _tf_critDmgFont_Parent, 20);
    AddPool(E_DmgFontType::DF_Normal, PATH_DMGFONT_NORMAL, _tf_normalDmgFont_Parent, 30);
}

void DmgFontManager::AddPool(E_DmgFontType type, std::string_view path, Transform* parent, int capacity) {
    if (auto* origin = Templates::Load<DmgFont>(path))
        _dmgFontPoolDict[type] = std::make_unique<Pool>(origin, parent, capacity);
}

void DmgFontManager::Start() {
    if (_instance == this)
        return;
    Log::Warning("DmgFontManager - Start 생성된 static instance 외에 다른 인스턴스의 start가 호출되었으므로 해당 "
                 "인스턴스를 파괴합니다.");
    Destroy(this);
}

DmgFont* DmgFontManager::CreateDmgFont(CharacterBase& hitUnit, std::string_view text_DmgAmount, bool isCrit,
                                       bool isSubWeaponAttack) {
    const E_DmgFontType type = LookOf(hitUnit, isCrit, isSubWeaponAttack);
    const auto pool = _dmgFontPoolDict.find(type);
    if (pool == _dmgFontPoolDict.end()) {
        Log::Error("[{0} - {1}] _dmgFontPoolDict로 부터 타입에 해당하는 풀을 찾지 못함! {2}", "DmgFontManager",
                   "CreateDmgFont", EnumName(type));
        return nullptr;
    }
    DmgFont* number = pool->second->Get();
    if (number)
        number->Show(hitUnit, text_DmgAmount, isCrit);
    return number;
}

} // namespace Tavrel::Common::DMGFontSpace
