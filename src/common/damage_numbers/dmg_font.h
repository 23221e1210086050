#pragma once

#include "characters/unit_fwd.h"
#include "engine/scene/component.h"
#include "foundation/pool/pool_object.h"

#include <boost/describe/enum.hpp>

#include <string>
#include <string_view>

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Tavrel::Common::DMGFontSpace {

// The look of a damage number: a hit on the hero's side, a hit by an ally or a sub-weapon, a critical hit, any other.
enum class E_DmgFontType : int { Unknown = -1, DF_Player = 0, DF_Ally = 1, DF_Critical = 2, DF_Normal = 3 };
BOOST_DESCRIBE_ENUM(E_DmgFontType, Unknown, DF_Player, DF_Ally, DF_Critical, DF_Normal)

// A pooled number that floats on the screen over the place where a unit was hit, and returns itself when its time is
// up.
class DmgFont : public Component, public Halvora::Util::IPoolObject {
    DECLARE_COMPONENT(DmgFont, Component)

public:
    static const int ANIM_HASH_LEFT, ANIM_HASH_RIGHT;

    // Follows the unit instead of staying over the place of the hit.
    bool IsFollowTarget = false;

    void Show(CharacterBase& hitUnit, std::string_view text_DmgAmount, bool isCrit);
    virtual void ShowTask(CharacterBase& hitUnit, std::string_view text_DmgAmount, bool isCrit);
    void UpdatePosition();
    void PlayAnim(int AnimHash);

    E_DmgFontType DmgFontType() const { return _dmgFontType; }
    Text* TXT_Dmg() const { return _TXT_Dmg; }

    void OnEnable() override { _pastTime = 0; }
    void LateUpdate() override;
    void Validate() const override;

private:
    E_DmgFontType _dmgFontType = E_DmgFontType::Unknown;
    Ref<Text> _TXT_Dmg;
    Ref<Animator> _anim;
    float _hideTime = 0.5F;
    float _offsetX = 0; // canvas units
    float _offsetY = 30;

    Ref<CharacterBase> _targetUnit;
    Vec3 _createdPos;
    Vec2 _showOffset;
    float _pastTime = 0;
    [[maybe_unused]] std::string _strDmgFont;
};

} // namespace Tavrel::Common::DMGFontSpace

namespace Tavrel {
using Common::DMGFontSpace::DmgFont;
using Common::DMGFontSpace::E_DmgFontType;
} // namespace Tavrel
