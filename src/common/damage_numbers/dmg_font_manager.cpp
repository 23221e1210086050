/*
 * Hands out damage numbers from four pools, one for each look. Instance builds the manager on
 * first use, and Init sets up the pools from their templates. CreateDmgFont then chooses a look,
 * takes a number from that pool and shows it; the number later returns itself.
 */
#include "common/damage_numbers/dmg_font_manager.h"

#include "characters/character_base.h"
#include "common/kept_instance.h"
#include "engine/scene/define_component.h"
#include "foundation/pool/object_pool.h"

namespace Tavrel::Common::DMGFontSpace {

namespace {

// The order of the checks decides: a critical sub-weapon hit on an enemy looks like DF_Ally, and a
// hit on an ally is DF_Player whatever caused it.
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
    _instance = MakeKeptInstance<DmgFontManager>(ORIGIN_PATH, "DmgFontManager").first;
    // _instance is already set, so a call to Instance during Init would get this object and not
    // make a second one.
    _instance->Init();
    return *_instance;
}

void DmgFontManager::Init() {
    if (std::exchange(_isInitialized, true))
        return;
    const auto add = [this](E_DmgFontType type, std::string_view path, Transform* parent, int capacity) {
        _dmgFontPoolDict.Add(type, Templates::Load<DmgFont>(path), parent, capacity);
    };
    add(E_DmgFontType::DF_Player, PATH_DMGFONT_PLAYER, _tf_playerDmgFont_Parent, 50);
    add(E_DmgFontType::DF_Ally, PATH_DMGFONT_ALLY, _tf_allyDmgFont_Parent, 30);
    add(E_DmgFontType::DF_Critical, PATH_DMGFONT_CRIT, _tf_critDmgFont_Parent, 20);
    add(E_DmgFontType::DF_Normal, PATH_DMGFONT_NORMAL, _tf_normalDmgFont_Parent, 30);
}

void DmgFontManager::Start() {
    if (IsSurplusCopy(*this, _instance, "DmgFontManager"))
        Destroy(this);
}

DmgFont* DmgFontManager::CreateDmgFont(CharacterBase& hitUnit, std::string_view text_DmgAmount, bool isCrit,
                                       bool isSubWeaponAttack) {
    const E_DmgFontType type = LookOf(hitUnit, isCrit, isSubWeaponAttack);
    auto* pool = _dmgFontPoolDict.Find(type, "DmgFontManager", "CreateDmgFont");
    if (!pool)
        return nullptr;
    DmgFont* number = pool->Get();
    if (number)
        number->Show(hitUnit, text_DmgAmount, isCrit);
    // Null if the pool gave nothing. Otherwise the number goes back to its pool when its time is
    // up and may then show another hit, so callers should not hold on to the pointer.
    return number;
}

} // namespace Tavrel::Common::DMGFontSpace
