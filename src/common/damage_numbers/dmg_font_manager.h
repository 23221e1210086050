#pragma once

#include "common/damage_numbers/dmg_font.h"
#include "common/pools/keyed_pools.h"

namespace Tavrel::Common::DMGFontSpace {

// Shows the damage of every hit as a floating number. It is made on first use, lasts across scenes, and keeps a pool
// of numbers for each look on a canvas of its own.
class DmgFontManager final : public Component {
    DECLARE_COMPONENT(DmgFontManager, Component)

public:
    static constexpr std::string_view ORIGIN_PATH = "Common/DMGFontSpace/DmgFontManager";
    static constexpr std::string_view PATH_DMGFONT_PLAYER = "ArcadeWorld/UI/DmgFont_Player";
    static constexpr std::string_view PATH_DMGFONT_ALLY = "ArcadeWorld/UI/DmgFont_Ally";
    static constexpr std::string_view PATH_DMGFONT_CRIT = "ArcadeWorld/UI/DmgFont_Crit";
    static constexpr std::string_view PATH_DMGFONT_NORMAL = "ArcadeWorld/UI/DmgFont_Normal";

    DmgFontManager();
    ~DmgFontManager() override;

    static DmgFontManager& Instance();

    // Null, with an error line, when that look has no pool.
    DmgFont* CreateDmgFont(CharacterBase& hitUnit, std::string_view text_DmgAmount, bool isCrit,
                           bool isSubWeaponAttack);

    void Start() override;

private:
    void Init();

    static inline Ref<DmgFontManager> _instance;

    Ref<Transform> _tf_playerDmgFont_Parent;
    Ref<Transform> _tf_allyDmgFont_Parent;
    Ref<Transform> _tf_critDmgFont_Parent;
    Ref<Transform> _tf_normalDmgFont_Parent;

    ObjectPool::KeyedPools<E_DmgFontType, DmgFont> _dmgFontPoolDict;
    bool _isInitialized = false;
};

} // namespace Tavrel::Common::DMGFontSpace

namespace Tavrel {
using Common::DMGFontSpace::DmgFontManager;
} // namespace Tavrel
